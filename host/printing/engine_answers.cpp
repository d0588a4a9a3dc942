#include "printing/engine_answers.h"

EngineAnswers& ScriptedAnswers()
{
    static EngineAnswers answers;
    return answers;
}
