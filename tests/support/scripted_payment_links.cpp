/*
 * Swaps in two hooks that read this object's members at each call, so a later answer takes effect
 * at once, and puts both previous hooks back at the end.
 */
#include "support/scripted_payment_links.h"

ScriptedPaymentLinks::ScriptedPaymentLinks()
    : m_Before(SetTokenScript([this](const CTransaction&, bool pdf) {
          m_Asked.push_back(pdf);
          return m_Links[pdf];
      })),
      m_BillingBefore(SetBillingMessageScript([this] { return m_BillingMessage; }))
{}

ScriptedPaymentLinks::~ScriptedPaymentLinks()
{
    SetTokenScript(m_Before);
    SetBillingMessageScript(m_BillingBefore);
}
