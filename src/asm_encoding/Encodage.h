#pragma once

// Everything the assembler passes call for one line: the operand evaluator, the
// opcode table, the mode, postbyte and data encoders, the condition-code mask, the
// label-name check, and the symbol tables with their forward-reference rule.
#include "F_MasqueCodeCondition.h"
#include "ReferenceEnAvant.h"
#include "S_CalculPostByteIndexe.h"
#include "S_CodesHexaDonneesFCB_FDB.h"
#include "S_CodesHexaDonneesFCC.h"
#include "S_DeterminationModeAdressage.h"
#include "S_EvaluationOperande.h"
#include "S_RechercheCodeOperation.h"
#include "S_VerifNomEtiquetteNonReserve.h"
#include "TableCodesOperation.h"
#include "TableSymboles.h"
#include "m6809/ModesAdressage.h"
