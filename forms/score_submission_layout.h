// The score submission form TFSUBMIT: nick-name, contact address, the tables to name, three
// comment lines, and SEND, CLEAR and BACK over the headquarters chart.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& ScoreSubmissionLayout();

// The longest text each field takes.
constexpr int SubmitNameLength = 30;
constexpr int SubmitMailLength = 60;
constexpr int SubmitCommentLength = 80;
}  // namespace forms
