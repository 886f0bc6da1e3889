#include "platform/mail.h"

#include "platform/file_paths.h"
#include "platform/input.h"
#include "platform/shell.h"

namespace platform {

std::vector<std::string> MailCommand(const MailMessage& m) {
    std::vector<std::string> argv{"xdg-email", "--utf8"};
    if (!m.subject.empty()) {
        argv.push_back("--subject");
        argv.push_back(Cp1252ToUtf8(m.subject));
    }
    if (!m.body.empty()) {
        argv.push_back("--body");
        argv.push_back(Cp1252ToUtf8(m.body));
    }
    // Paths may be written with '\' and in any case; the mail program needs the file's own.
    for (const auto& a : m.attachments) {
        argv.push_back("--attach");
        argv.push_back(ResolvePath(a.string()).string());
    }
    // As the argument of --to the address never counts as an option.
    if (!m.to.empty()) {
        argv.push_back("--to");
        argv.push_back(m.to);
    }
    return argv;
}

void SendMail(const MailMessage& message, HandOffFailed failed) { HandOver(MailCommand(message), std::move(failed)); }

}  // namespace platform
