/*
 * Installs a hook that notes each step it is asked about and looks up its answer; the destructor
 * puts back the previous hook, so nested instances must end in reverse order.
 */
#include "support/scripted_internet_client.h"

ScriptedInternetClient::ScriptedInternetClient()
    : m_Before(SetICScript([this](ICStep step) -> std::optional<ICError> {
          asked.push_back(step);
          const auto found = m_Answers.find(step);
          return found == m_Answers.end() ? std::nullopt : std::optional(found->second);
      }))
{}

ScriptedInternetClient::~ScriptedInternetClient()
{
    SetICScript(m_Before);
}

void ScriptedInternetClient::Answer(ICStep step, ICError code)
{
    m_Answers[step] = code;
}
