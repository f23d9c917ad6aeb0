#include "purchases/entrada/ui/AutorizacaoPagamento.h"

#include "printing/PrintFast.h"
#include "printing/ui/RelatoriosTexto.h"
#include "purchases/entrada/AutorizacaoPagamento.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"

#include <QWidget>

namespace compras {

void PImprimeAutorizacao(QWidget *form, db::Conexao &conexao, const EntradaProdutos &e, bool frete)
{
    const std::optional<DadosAutorizacao> d = FDadosAutorizacao(conexao, e, frete);
    if (!d) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              kMsgSemDadosAutorizacao);
        return;
    }
    const bool impresso = impressao::FExecutaRelatorioTexto(
        conexao, QStringLiteral("FEntProd"),
        [](impressao::TPrintFast &pf) {
            pf.PageHeader = false;
            pf.PageWidth = 78;
        },
        [&](impressao::TPrintFast &pf) { PEscreveAutorizacao(pf, *d); });
    if (form)
        form->activateWindow();
    if (!impresso)
        return;
    try {
        PIncrementaViasAutorizacao(conexao, FChaveEntrada(e), frete);
    } catch (const std::exception &x) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              kMsgFalhaControleVias + QString::fromUtf8(x.what()));
    }
}

void POfereceAutorizacoes(QWidget *form, db::Conexao &conexao, const EntradaProdutos &e)
{
    if (!shell::FParametroSim(conexao, "PARATLM", "IMPRIMEAUTORIZENTPROD"))
        return;
    if (shell::confirma(QStringLiteral("Confirmação"), kMsgPerguntaAutorizacao))
        PImprimeAutorizacao(form, conexao, e, false);
    if (e.texto(QStringLiteral("CifFob")) == u"F" &&
        shell::confirma(QStringLiteral("Confirmação"), kMsgPerguntaAutorizacaoFrete))
        PImprimeAutorizacao(form, conexao, e, true);
}

} // namespace compras
