// A line of text whose changes a screen reader speaks while the user is elsewhere on the page: a
// status line, marked as a polite live region through the port's accessibility layer (ATK on GTK,
// Active Accessibility's annotations on Windows).
#pragma once

class wxStaticText;

namespace tavlo {

// Marks the text as a status line; once, when it is made.
void MakeStatusLine(wxStaticText* line);

// Tells listening screen readers that the line's text has just changed, where the toolkit does not.
void StatusChanged(wxStaticText* line);

}  // namespace tavlo
