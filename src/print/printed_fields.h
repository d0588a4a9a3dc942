// The printed fields of a form with their records, for the passes that fit those to the page.
#pragma once

#include "core/fields/form_field_manager.h"
#include "host/printing/print_resource.h"

#include <algorithm>

/// A printed field with the records of its first entry.
template <typename Field>
struct Placed
{
    Field* field;
    PrintResourcePair* pair;
};

template <typename Field>
using FieldLookup = Field* (FormFieldManager::*)(STYLE_FIELDS) const;

/// The printed fields that `find` knows, from the last pair to the first: boxes and footers fill up from the right.
template <typename Field>
std::vector<Placed<Field>> PrintedFields(PrintResource& resource, const FormFieldManager& fields,
                                         FieldLookup<Field> find)
{
    std::vector<Placed<Field>> printed;
    for (auto pair = resource.rbegin(); pair != resource.rend(); ++pair) {
        if (pair->IsTableArea() || FormField::GetIndexFromTag(pair->data.tag) != 0)
            continue;
        Field* field = (fields.*find)(FormField::GetIDFromTag(pair->data.tag));
        if (field && field->GetIsPrinted())
            printed.push_back({field, &*pair});
    }
    return printed;
}

/// Narrows both records.
inline void Narrow(PrintResourcePair& pair, int by)
{
    pair.data.width = static_cast<std::int16_t>(pair.data.width - by);
    pair.label.width = static_cast<std::int16_t>(pair.label.width - by);
}

/// What a footer field takes of its row, label and data together.
inline int SpanOf(const PrintResourcePair& pair)
{
    return std::max(pair.data.x, pair.label.x) -
           std::min(pair.data.x - pair.data.width, pair.label.x - pair.label.width);
}
