// The service's answer to a sign-in.
#include "fuzz/fuzz_target.h"

#include "exchange/upload/sign_in.h"

#include <cstdlib>

std::vector<std::string> MakeSeeds()
{
    return {"<?xml version='1.0'?><tabapi><errcode>0</errcode><ticket>a&amp;b</ticket><userid>7</userid></tabapi>",
            "<!DOCTYPE t [<!ENTITY e '20'>]><t a='1'><errcode>&e;</errcode><errtext><![CDATA[No]]></errtext></t>"};
}

void ReadInput(std::string_view input)
{
    Util::TString ticket;
    Util::TString userId;
    int errorCode = 0;
    const bool signedIn = !Failed(ParseLoginResponse(Util::TString(input), ticket, userId, errorCode));
    // The service may sign in without a ticket; what it may not do is sign in and report an error.
    if (signedIn && errorCode != 0)
        std::abort();
}
