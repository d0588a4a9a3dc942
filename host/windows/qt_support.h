// The small things that all of the windows' Qt code needs: texts and colours in Qt's types, and a hook on events.
#pragma once

#include "graphics/surface.h"
#include "host/base/color.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor ToQColor(const GlueColorTag& color)
{
    return ToQColor(GlueColorToColorRef(color));
}

/// Sees the events of an object until the hook's parent is deleted; the callback answers true to swallow one.
class EventHook : public QObject
{
public:
    using Callback = std::function<bool(QObject& receiver, QEvent& event)>;

    EventHook(QObject& watched, QObject* parent, Callback callback) : QObject(parent), m_Callback(std::move(callback))
    {
        watched.installEventFilter(this);
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override { return m_Callback(*receiver, *event); }

    Callback m_Callback;
};
