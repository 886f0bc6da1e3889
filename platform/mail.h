// Handing a message to the user's mail program (xdg-email), which shows it for sending.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform {

struct MailMessage {
    std::string to;
    std::string subject;  // single-byte (CP1252) text
    std::string body;     // single-byte (CP1252) text
    std::vector<std::filesystem::path> attachments;  // any '\' and letter case, as game paths
};

// The argument vector that hands the message over.
std::vector<std::string> MailCommand(const MailMessage& message);
// Hands the message to the mail program; `failed` is told at once when it cannot be started,
// or later when it ends badly (it found no mail program to show the message in).
void SendMail(const MailMessage& message, HandOffFailed failed);

}  // namespace platform
