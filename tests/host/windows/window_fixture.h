#pragma once

#include "host/windows/form_manager.h"
#include "host/windows/form_window.h"
#include "support/scripted_user.h"
#include "support/tests_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

/// The module of the windows that lie beside these tests.
inline HINSTANCE TestModule()
{
    static const std::string folder = TestsFolder() / "host/windows/resources";
    static const Module module{folder};
    return &module;
}

/// A test that is its window's procedure.
class WindowFixture : public testing::Test
{
protected:
    struct Event
    {
        FormMgrTag* form;
        short id;
        long long value1;
        long long value2;
    };

    FormWinSpec Spec(int itemList, BindingList bindings)
    {
        return {.module = TestModule(),
                .itemList = itemList,
                .proc = WindowProc,
                .data = this,
                .bindings = std::move(bindings)};
    }

    /// Runs a modal window under a script, and answers its result.
    short Run(int itemList, BindingList bindings, std::function<void(ScriptedForm&)> script)
    {
        user.OnWindow(itemList, std::move(script));
        return FormWinCreate(Spec(itemList, std::move(bindings)));
    }

    /// The events since the last call, other than those of painting and keys.
    std::vector<FormEvent> TakeEvents() { return std::exchange(m_Events, {}); }

    void Answer(FormEvent event, long long answer)
    {
        on[event] = [answer](const Event&) { return answer; };
    }

    static long long PageProc(FormMgrTag* form, FormEvent event, FormObjTag*, short id, long long value1,
                              long long value2)
    {
        auto& test = *FormMgrGetDataHandle<WindowFixture>(form);
        if (event != FormEvent::Paint && event != FormEvent::DrawPane && event != FormEvent::BeforeKey)
            test.m_Events.push_back(event);
        const auto handler = test.on.find(event);
        return handler == test.on.end() ? 0 : handler->second({form, id, value1, value2});
    }

    std::map<FormEvent, std::function<long long(const Event&)>> on;

private:
    static long long WindowProc(FormWinTag* window, FormEvent event, FormObjTag* object, short id, long long value1,
                                long long value2)
    {
        return PageProc(FormWinGetMgrHandle(window), event, object, id, value1, value2);
    }

    std::vector<FormEvent> m_Events;

protected:
    // Last, so that the windows it closes still find their procedure whole.
    ScriptedUser user;
};
