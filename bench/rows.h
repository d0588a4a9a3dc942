// The rows of the table, in the groups that can be run alone.
#pragma once

#include "measure.h"

void MeasureManyForms(Bench& bench);
void MeasureOneInvoice(Bench& bench);
void MeasureLongForm(Bench& bench);
void MeasureStatements(Bench& bench);
void MeasureTemplateChange(Bench& bench);
void MeasureInvoices(Bench& bench);
void MeasurePaidInvoices(Bench& bench);
void MeasureDesigner(Bench& bench);
void MeasurePreview(Bench& bench);
