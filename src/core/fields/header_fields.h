#pragma once

#include "core/fields/form_field.h"

/// A field of the form's header. Its label takes the place and width of its data.
class FormHeaderField : public FormField
{
public:
    FormHeaderField();

    void Create(FormWinTag* window, ZoritTableTag* table) override;
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A header field placed from the left edge of the printable area.
class FormLeftFixedField : public FormHeaderField
{
public:
    FormLeftFixedField();

    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// A header field placed from the right edge, on paper and on screen.
class FormRightFixedField : public FormHeaderField
{
public:
    FormRightFixedField();

    void ScreenResize(FormWinTag* window, int dx, int dy, bool changed) override;
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;
};

/// One of the row of boxes above the table. The boxes are placed from right to left, one pass at a time.
class FormBoxField : public FormHeaderField
{
public:
    FormBoxField();

    /// Starts a pass over the printed page: the first box placed ends at `rightEdge`.
    static void SetPrintInformation(int rightEdge);
    /// Starts a pass over the window: `shownBoxes` boxes share the span and `spareWidth` of it is left over.
    static void SetScreenInformation(int shownBoxes, int spareWidth, int leftLimit, int rightEdge);

    void Create(FormWinTag* window, ZoritTableTag* table) override;
    void ScreenResize(FormWinTag* window, int dx, int dy, bool changed) override;
    void CalculatePosition(PrintGenericResType& data, PrintGenericResType& label, const PR_PAGEMETRIC& page) override;

private:
    int NextScreenLeft(int width) const;

    /// How many boxes the window shows, in the pass over the window.
    inline static int s_numberOfVisibleBoxFields = 0;

    /// The width of the first control when the form was built; the box never grows beyond it.
    int m_BoxWidth = 0;
};

/// The company's logo. Its screen title is the name of its picture file.
class FormLogoField : public FormLeftFixedField
{
public:
    FormLogoField();

    /// The logo's file in the pictures folder, and a new one for it.
    const Util::TString& GetFileName() const { return m_FileName; }
    Result SetFileName(const Util::TString& fileName);

    const Util::TString& GetScreenTitle() const override { return m_FileName; }
    Result SetScreenTitle(const Util::TString& title, CBFunctor0 onChange = {}) override;
    Util::TString GetLayoutDesignerStr() const override;
    void ResetDefaults(bool wholeTemplate) override;
    /// The logo takes its place and look from the form, but keeps its own size.
    void LoadCFFAttributes(CUSTOM_FORM& form, bool overwrite) override;

protected:
    void AssignFrom(const FormField& other) override;
    bool InternalWrite(UTagBufWriter& writer) const override;
    bool InternalRead(UTagBufReader& reader) override;

private:
    Util::TString m_FileName;
};
