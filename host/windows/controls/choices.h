// The controls that offer the items of a value list.
#pragma once

#include "windows/control.h"

class QComboBox;
class QListWidget;

/// The items that pass every filter.
ValueList FilterChoices(ValueList items, const std::vector<ChoiceFilter>& filters);

class ChoiceControl : public FormObjTag
{
public:
    ChoiceControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    /// The items on offer.
    ValueList Offered() const { return FilterChoices(m_Items, m_Filters); }
    void SetItems(ValueList items);
    void DeleteItem(long long value);
    void AddFilter(ChoiceFilter filter);

    void Load() override;

protected:
    /// Shows the items, with `chosen` as the present text, which need not be among them.
    virtual void ShowItems(const QStringList& items, const QString& chosen) = 0;
    /// The user has picked the item at that place.
    void Pick(int index);
    bool CommitText(const std::string& text);

private:
    void ItemsChanged();

    ValueList m_Items;
    std::vector<ChoiceFilter> m_Filters;
};

/// A drop-down, or a combo that also takes typed text.
class DropDownControl : public ChoiceControl
{
public:
    DropDownControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

    bool CommitTyping() override;

private:
    void ShowItems(const QStringList& items, const QString& chosen) override;

    QComboBox& m_Box;
    QStringList m_Shown;
    bool m_Typed = false;
};

class ListControl : public ChoiceControl
{
public:
    ListControl(FormMgrTag& form, const ItemDescription& item, Binding binding);

private:
    void ShowItems(const QStringList& items, const QString& chosen) override;

    QListWidget& m_List;
    QStringList m_Shown;
    bool m_Loading = false;
};
