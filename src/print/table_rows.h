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

    /// Whether a row is a heading of the one that follows it, which no page may end with.
    enum class Role { Own, Heading };

    /// All must outlive this object.
    TableRows(CFormStyle& style, TEditTag& edit, CUSTOM_FORM_INFO& info, PrintJobNumber job)
        : m_Style(style), m_Edit(edit), m_Info(info), m_Job(job)
    {}

    /// Prints a line of the transaction, or a changed copy of it.
    Outcome PrintLine(const TargType& line, int lineIndex, Role role = Role::Own);
    /// Prints a row below the lines that has nothing but a description.
    Outcome PrintText(std::string_view text, Role role = Role::Own);

    /// The record whose lines are printed.
    const TEditTag& Edit() const { return m_Edit; }

private:
    CFormStyle& m_Style;
    TEditTag& m_Edit;
    CUSTOM_FORM_INFO& m_Info;
    PrintJobNumber m_Job;
};
