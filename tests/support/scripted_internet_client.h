#pragma once

#include "net/internet_client_script.h"

#include <map>
#include <vector>

/// Makes the internet client's steps answer as told while it lives; a step it was not told of answers as the client
/// does. The requests themselves are still made by the client.
class ScriptedInternetClient
{
public:
    ScriptedInternetClient();
    ScriptedInternetClient(const ScriptedInternetClient&) = delete;
    ScriptedInternetClient& operator=(const ScriptedInternetClient&) = delete;
    ~ScriptedInternetClient();

    /// The step answers so from now on; for ICNeedsInternetSetup any code means that the set-up is needed.
    void Answer(ICStep step, ICError code);

    /// The steps asked since this began, in order.
    std::vector<ICStep> asked;

private:
    std::map<ICStep, ICError> m_Answers;
    ICScript m_Before;
};
