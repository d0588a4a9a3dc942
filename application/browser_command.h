#pragma once

/// Adds the command "vtw:vtbrowser", which opens its argument "url", if that is an http or https address, in the
/// user's browser.
void RegisterBrowserCommand();
