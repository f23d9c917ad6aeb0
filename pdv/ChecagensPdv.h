#pragma once

#include "pdv/ConfiguracaoPdv.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QString>

// The checks of the PDV configuration: each code field's on leaving it with Enter, and the save's,
// in the order the save runs them. A refusal names the field (the setting's name) and its page.
namespace pdv {

// Page captions, as a refusal names them.
const QStringList &paginasPdv();

// Percent settings: above 100 or below 0 (the label names the field in the text).
shell::Recusa FValidaPercentual(const Decimal &valor, const QString &rotulo, const QString &campo);

shell::Recusa FConfereOperacaoPadrao(db::Conexao &conexao, const QString &codigo);
// Leaving the field names it an operation; the save, an entry type.
shell::Recusa FConfereTipoLancamento(db::Conexao &conexao, const QString &codigo,
                                     bool naSaidaDoCampo = false);
// `campo` is CtaCxaVdVista or CtaCxaVdPre; accounts of PCONTAS with DC "C" and 7 digits.
shell::Recusa FConfereContaCaixa(db::Conexao &conexao, const QString &conta, const QString &campo);
shell::Recusa FConfereCarteira(db::Conexao &conexao, const QString &codigo);
// `campo` is TpDocPDVN or TpDocPdvCart.
shell::Recusa FConfereTipoDocumento(db::Conexao &conexao, const QString &codigo, const QString &campo);
shell::Recusa FConfereOperacaoTroca(db::Conexao &conexao, const QString &codigo);
shell::Recusa FConfereContaTroco(db::Conexao &conexao, const QString &conta);
// Comissao1 .. Comissao3 against each other.
shell::Recusa FValidaComissao(const ConfiguracaoPdv &s, int qual);

// What the form holds beside the settings when saving.
struct EstadoGravacaoPdv
{
    QString confirmaSenhaProposta;
    bool codificacaoAberta = false;  // the profit-coding box is open: its Ok runs first
    bool comissoesEditaveis = false; // PRECOESPECIALCOMGRADE is "S"
    bool arquivoRaveExiste = false;  // the file CaminhoCarneRave names exists
};

// Steps 1 to 3, before the supervisor is asked.
shell::Recusa FConfereAntesDaLiberacao(const ConfiguracaoPdv &s, const EstadoGravacaoPdv &e);
// The steps after the release; the cash-integration notices come back as warnings of an accepted
// result. The exchange operation's type and the bank-entry type are checked here too, before
// anything is written.
shell::Recusa FConfereDepoisDaLiberacao(db::Conexao &conexao, const ConfiguracaoPdv &s,
                                        const EstadoGravacaoPdv &e);

} // namespace pdv
