#pragma once

#include "core/form_style.h"

/// Hands the rows of one form's table to the print-rendering service.
class TableRows
{
public:
    /// What became of a row.
    enum class Outcome {
        /// The template has no value for the row, which is then left out.
        Empty,
        Printed,
        Refused
    };

    /// All must outlive this object.
    TableRows(CFormStyle& style, TEditTag& edit, CUSTOM_FORM_INFO& info, PrintJobNumber job)
        : m_Style(style), m_Edit(edit), m_Info(info), m_Job(job)
    {}

    /// Prints a line of the transaction, or a changed copy of it.
    Outcome PrintLine(const TargType& line, int lineIndex);
    /// Prints a row below the lines that has nothing but a description.
    Outcome PrintText(std::string_view text);

    /// The record whose lines are printed.
    const TEditTag& Edit() const { return m_Edit; }

private:
    CFormStyle& m_Style;
    TEditTag& m_Edit;
    CUSTOM_FORM_INFO& m_Info;
    PrintJobNumber m_Job;
};
