// Printing a transaction through a template, and reading what came out.
#pragma once

#include "support/page_reader.h"
#include "support/style_fixture.h"

/// The transaction as a PDF through this template object; no pages when none came out. The file is kept when it is
/// named.
PrintedPages PrintToPages(CFormStyle& style, CTransaction& transaction, const std::filesystem::path& file = {});

/// The same through its stored template, as the user saves it.
PrintedPages PrintToPages(CTransaction& transaction);

/// A printer without a dialog, for the rest of the test, whose paper can be read.
class TestPrinter
{
public:
    TestPrinter();

    /// The pages of the job that was printed last; none when there has been none since the call before.
    PrintedPages TakePages() const;

private:
    TempFolder m_Folder;
};

/// Has the template print these fields too; a column goes before the amount.
void PrintFields(CFormStyle& style, std::initializer_list<STYLE_FIELDS> ids);

/// Gives the template its own paper.
void UsePaper(CFormStyle& style, int paperSize, bool landscape = false);

/// Gives the template a sheet that its form does not fit.
void UseTinyPaper(CFormStyle& style);

/// What the template gives a field of header or footer, or with a line's index a column, as it would print: "(none)"
/// when it gives no item, and "(stamp)" for a picture.
std::string ValueOf(CFormStyle& style, CTransaction& transaction, STYLE_FIELDS id, int lineIndex = 0);

/// The members of a data file for `count` lines of one piece at 12.50, described as "Line1", "Line2" and so on.
std::string NumberedLines(int count);
