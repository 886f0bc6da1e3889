// Handing a message to the user's mail program (xdg-email), which shows it for sending.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct MailMessage {
    std::string to;
    std::string subject;  // single-byte (CP1252) text
    std::string body;     // single-byte (CP1252) text
    std::vector<std::filesystem::path> attachments;  // any '\' and letter case, as game paths
};

// The argument vector that hands the message over.
std::vector<std::string> MailCommand(const MailMessage& message);
// Starts the mail program with the message; false when it could not be started.
bool SendMail(const MailMessage& message);

}  // namespace platform
