#include "purchases/entrada/ExclusaoEntrada.h"
#include "purchases/entrada/ChecagensCabecalho.h"

#include "purchases/entrada/ComplementoNF.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "purchases/entrada/RemocaoEntrada.h"
#include "purchases/entrada/SeriesItem.h"
#include "purchases/entrada/StForaNota.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/financeiro/Rateio.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

namespace compras {

using shell::ModoTela;

namespace {

bool devolucao(const EntradaProdutos &e)
{
    return e.campo(QStringLiteral("NFOrigem")).visivel && e.preenchido(QStringLiteral("NFOrigem"));
}

IConsignacaoEntrada &consignacao(const PortasGravacao &portas)
{
    if (!portas.consignacao)
        throw shell::ErroNegocio(kMsgConsignacaoNaoInstalada);
    return *portas.consignacao;
}

// Every grade the rows move, locked in one order before the first reversal.
void travaGrades(db::Conexao &conexao, const EntradaProdutos &e, const db::Resultado &itens,
                 EstadoGravacaoItem &estado)
{
    std::vector<shell::MovimentoEstoque> mov;
    for (const auto &l : itens)
        mov.push_back(FMovimentoItem(e, l.texto(u"CODPROD").trimmed(), l.texto(u"CODGRADE").trimmed()));
    PAnotaCompProdAusentes(conexao, e, mov, estado);
    shell::PTravaGradesEmOrdem(conexao, mov);
}

std::optional<shell::Recusa> comoRecusa(const std::function<void()> &unidade, const QString &prefixo)
{
    try {
        unidade();
    } catch (const shell::ErroPergunta &p) {
        return shell::Recusa::perguntando(p.texto());
    } catch (const shell::ErroNegocio &x) {
        return shell::Recusa::de(prefixo + x.texto());
    } catch (const std::exception &x) {
        return shell::Recusa::de(prefixo + QString::fromUtf8(x.what()));
    }
    return std::nullopt;
}

} // namespace

bool FSerieBloqueada(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd)
{
    if (!e.parametros().controleSerie)
        return false;
    const ChaveEntrada k = FChaveEntrada(e);
    const bool umProduto = !codProd.trimmed().isEmpty();
    const auto r = conexao.consultarComPresentes(
        QStringLiteral(
            "SELECT FIRST 1 1 AS N FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.DOCUMENTO = :N AND "
            "S.TIPOMOV = '01' AND S.CODIGOAGENTE = :F") +
            (umProduto ? QStringLiteral(" AND S.CODPROD = :P") : QString()) +
            QStringLiteral(
                " AND EXISTS (SELECT 1 FROM CONTSER A WHERE A.CODPROD = S.CODPROD AND A.NUMSERIE = "
                "S.NUMSERIE AND A.CODEMPRESA = S.CODEMPRESA AND A.MOVATUAL = 'S' AND (A.DATABLOQUEIO "
                "IS NOT NULL OR A.TIPODOCRESERVA IS NOT NULL OR A.TIPOMOV > '50'))"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("N"), k.numeroNf},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("P"), FCodigoPreenchido(codProd, 6)}});
    return !r.vazio();
}

QString FPerguntaExclusaoItemSemSeries(const QString &codProd)
{
    return QStringLiteral("Como os Nºs de Série do Produto ") + u'"' + codProd + u'"' +
           QStringLiteral(" não foram salvos,") + u'\r' +
           QStringLiteral("ele será excluído da nota fiscal.") + u'\r' +
           QStringLiteral("Confirma a exclusão deste Produto?");
}

QString FPerguntaRetornoCusto(const QString &codProd)
{
    if (codProd.isEmpty())
        return QStringLiteral("Você deseja retornar o preço de custo anterior dos produtos?");
    return QStringLiteral("Você deseja retornar o preço de custo anterior do produto ") + codProd + u'?';
}

bool FRetornaCusto(db::Conexao &conexao, const shell::Respostas &respostas, const QString &codProd)
{
    const QString modo = shell::FValorParametro(conexao, "PARACAD", "RETCUSTOANTNF");
    if (modo == QLatin1String("1"))
        return true;
    if (modo == QLatin1String("2"))
        return respostas.pergunta(FPerguntaRetornoCusto(codProd));
    return false;
}

void PExcluiNota(db::Conexao &conexao, EntradaProdutos &e, EstadoGravacaoItem &estado,
                 const PortasGravacao &portas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PExcluiNota"));
    ChaveEntrada k = FChaveEntrada(e);
    const auto cab = conexao.consultar(
        QStringLiteral(
            "SELECT * FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N WITH LOCK"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("N"), k.numeroNf}});
    if (cab.vazio())
        throw shell::ErroNegocio(QStringLiteral("Cabeçalho não cadastrado para esta empresa."));
    const db::Linha &c = cab.primeira();
    k.numOrd = c.texto(u"NUMORD").trimmed();
    const OperacaoEntrada *op = e.operacaoAtual();
    const db::Resultado itens =
        FMontaSqlNfEntrI(conexao, k.codEmpresa, k.numeroNf, true, {}, {}, k.codFornec);
    travaGrades(conexao, e, itens, estado);

    // Serials that moved on since were refused before the unit; one that moved meanwhile stops the deletion.
    if (e.parametros().controleSerie)
        if (const QString presos = FApagaSerie(conexao, e.sessao(), k, QStringLiteral("*"));
            !presos.isEmpty())
            throw shell::ErroNegocio(QString::fromUtf8(kMsgSeriesMovimentadas) + u'\r' + presos);
    const bool gerouPagar = (op && op->sim("GERAPAGAR")) || FLocalizaDocuPag(conexao, k.numOrd).has_value();
    if (op && op->sim("GERAPAGAR") && shell::FParametroSim(conexao, "PARANF", "USARATEIOCXACENTROCUSTO"))
        shell::PExcluiRateio(conexao, k.codEmpresa, QStringLiteral("NF"), {}, k.codFornec, {}, {},
                             QStringLiteral("P"), k.numOrd);
    if (gerouPagar) {
        if (!portas.pagar)
            throw shell::ErroNegocio(kMsgPagarNaoInstalado);
        portas.pagar->PExcluiPagarEntrada(conexao, e.sessao(), k);
    }
    PExcluiContabilizacao(conexao, k.codEmpresa, k.numeroNf, k.codFornec, k.numOrd);
    PExcluiNFEntriIcmsSt(conexao, k.codEmpresa, k.numeroNf, {}, k.codFornec);
    if (shell::FExisteTabela(conexao, QStringLiteral("NFEIMPORTADAS"))) {
        if (!portas.vinculos)
            throw shell::ErroNegocio(kMsgVinculosNaoInstalados);
        portas.vinculos->PExcluiNfeImportada(conexao, k);
    }
    if (devolucao(e))
        consignacao(portas).PEstornaDevolucao(conexao, e.sessao(), k, e.texto(QStringLiteral("NFOrigem")));

    const ModoTela modoItem = e.modoItem;
    e.modoItem = ModoTela::Exclusao;
    estado.operacaoEstoque = ModoTela::Exclusao;
    try {
        for (const auto &l : itens)
            FGravaItem(conexao, e, {}, true, true, estado, portas, &l);
    } catch (...) {
        e.modoItem = modoItem;
        throw;
    }
    e.modoItem = modoItem;
    if (shell::FUsarLog(conexao))
        shell::PGravaMovLog(conexao, e.sessao(), QStringLiteral("NFENTRC"),
                            k.codEmpresa + k.codFornec + k.numeroNf, QStringLiteral("E"));
    if (e.sessao().UsarIntegracao)
        shell::PGravaMvInteg(conexao, QStringLiteral("NFENTRC"),
                             k.codEmpresa + u';' + k.codFornec + u';' + k.numeroNf, QStringLiteral("E"), {},
                             QStringLiteral("NFENTRC"));
    const QString transf = c.texto(u"NFSAIDATRANSF").trimmed();
    if (!transf.isEmpty()) {
        if (!portas.vinculos)
            throw shell::ErroNegocio(kMsgVinculosNaoInstalados);
        portas.vinculos->PLiberaNotaTransferencia(conexao, transf);
    }
    conexao.executar(
        QStringLiteral("DELETE FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("F"), k.codFornec},
         {QStringLiteral("N"), k.numeroNf}});
}

shell::Recusa FExcluiEntrada(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                             const PortasGravacao &portas)
{
    ChaveEntrada k = FChaveEntrada(e);
    const auto cab = FMontaSqlNfEntrC(conexao, k.codEmpresa, k.codFornec, k.numeroNf);
    if (cab.vazio())
        return shell::Recusa::de(QStringLiteral("Cabeçalho não cadastrado para esta empresa."));
    k.numOrd = cab.primeira().texto(u"NUMORD").trimmed();
    try {
        if (devolucao(e) &&
            consignacao(portas).FDevolucaoLiquidada(conexao, k, e.texto(QStringLiteral("NFOrigem"))))
            return shell::Recusa::de(kMsgDevolucaoLiquidada);
        if (FLocalizaDocuPag(conexao, k.numOrd)) {
            if (!portas.pagar)
                return shell::Recusa::de(kMsgPagarNaoInstalado);
            if (portas.pagar->FPagarLiquidado(conexao, k))
                return shell::Recusa::de(kMsgPagarLiquidado);
        }
        if (FSerieBloqueada(conexao, e, {})) {
            e.PVoltaCons();
            return shell::Recusa::de(kMsgSerieBloqueadaNota);
        }
        if (consignacao(portas).FNotaComDevolucao(conexao, k))
            return shell::Recusa::de(
                QStringLiteral("A nota fiscal ") + k.numeroNf +
                    QStringLiteral(" não poderá ser excluída pois possui produtos devolvidos."),
                {}, shell::TipoMensagem::Informacao);
        r.respostas.recomeca();
        if (!r.respostas.pergunta(kPerguntaExclusaoNota)) {
            if (e.EntradaMostrada)
                e.PVoltaCons();
            return shell::Recusa::semTexto(QStringLiteral("BtOk"));
        }
        if (!r.alteracaoLiberada && FSolicitaSenhaAlteraNf(conexao))
            return shell::Recusa::semTexto(QStringLiteral("BtOk"));
        EstadoGravacaoItem estado;
        // Asked once for the whole entry, before the unit holds anything.
        estado.retornaCusto = FRetornaCusto(conexao, r.respostas, {});
        if (auto falha = comoRecusa(
                [&] {
                    shell::PExecutaUnidade(conexao, [&] {
                        const bool retorna = estado.retornaCusto;
                        estado = EstadoGravacaoItem{};
                        estado.retornaCusto = retorna;
                        PExcluiNota(conexao, e, estado, portas);
                        PGravaComplementoNF(conexao, e);
                    });
                },
                kMsgFalhaGravacaoNota))
            return *falha;
        shell::Recusa feito;
        feito.avisos = estado.avisos;
        if (const QString m = FMensagemSemCustoAnterior(estado.semCustoAnterior); !m.isEmpty())
            feito.avisos.push_back({shell::TipoMensagem::Informacao, m});
        PDepoisDeGravarCabecalho(conexao, e);
        return feito;
    } catch (const shell::ErroPergunta &p) {
        return shell::Recusa::perguntando(p.texto());
    } catch (const shell::ErroNegocio &x) {
        return shell::Recusa::de(x.texto());
    }
}

shell::Recusa PExcluiItem(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                          const PortasGravacao &portas)
{
    const ChaveEntrada k = FChaveEntrada(e);
    const QString codProd = FCodigoPreenchido(e.texto(QStringLiteral("CodProd")), 6);
    const auto volta = [&](shell::Recusa recusa) {
        const ResultadoOpcaoEntrada v = PVoltaConsItens(conexao, e, codProd);
        recusa.avisos.insert(recusa.avisos.end(), v.recusa.avisos.begin(), v.recusa.avisos.end());
        return recusa;
    };
    if (FSerieBloqueada(conexao, e, codProd))
        return volta(shell::Recusa::de(kMsgSerieBloqueadaItem));
    try {
        r.respostas.recomeca();
        if (!r.respostas.pergunta(r.seriesNaoSalvas ? FPerguntaExclusaoItemSemSeries(codProd)
                                                    : kPerguntaExclusaoItem))
            return volta(shell::Recusa::semTexto(QStringLiteral("BtExcItens")));
        if (!r.alteracaoLiberada && FSolicitaSenhaAlteraNf(conexao))
            return volta(shell::Recusa::semTexto(QStringLiteral("BtExcItens")));
        if (consignacao(portas).FNotaComDevolucao(conexao, k) &&
            consignacao(portas).FProdutoNoPedidoDevolucao(conexao, k, codProd))
            return shell::Recusa::de(kMsgItemDevolvido);
        EstadoGravacaoItem estado;
        estado.retornaCusto = FRetornaCusto(conexao, r.respostas, codProd);
        if (e.parametros().controleSerie)
            std::erase_if(e.seriesItem,
                          [&](const SerieEntrada &s) { return FCodigoPreenchido(s.codProd, 6) == codProd; });
        const ModoTela modoItem = e.modoItem;
        auto falha = comoRecusa(
            [&] {
                shell::PExecutaUnidade(conexao, [&] {
                    const bool retorna = estado.retornaCusto;
                    estado = EstadoGravacaoItem{};
                    estado.retornaCusto = retorna;
                    estado.operacaoEstoque = ModoTela::Exclusao;
                    const db::Resultado linhas =
                        FMontaSqlNfEntrI(conexao, k.codEmpresa, k.numeroNf, true, {}, codProd, k.codFornec);
                    travaGrades(conexao, e, linhas, estado);
                    e.modoItem = ModoTela::Exclusao;
                    for (const auto &l : linhas)
                        FGravaItem(conexao, e, {}, true, true, estado, portas, &l);
                    e.modoItem = modoItem;
                    PExcluiNFEntriIcmsSt(conexao, k.codEmpresa, k.numeroNf, codProd, k.codFornec);
                    conexao.executar(
                        QStringLiteral("UPDATE NFENTRC SET FINALIZADO = 'N' WHERE CODEMPRESA = :E AND "
                                       "CODFORNEC = :F AND NUMERONF = :N"),
                        {{QStringLiteral("E"), k.codEmpresa},
                         {QStringLiteral("F"), k.codFornec},
                         {QStringLiteral("N"), k.numeroNf}});
                    const Decimal st = shell::FValorDigitado(e.texto(QStringLiteral("IcmSubstit")));
                    if (st > Decimal() && e.parametros().tipoControleSubst == QLatin1String("2")) {
                        PRecalculaSTRateio(conexao, k, st);
                        if (!portas.custo)
                            throw shell::ErroNegocio(kMsgCustoNaoInstalado);
                        ChaveEntrada comOrdem = k;
                        comOrdem.numOrd = e.registroEntrada.value(QStringLiteral("NUMORD"));
                        portas.custo->PAtualizaCustoMvGeral(conexao, e.sessao(), e, comOrdem);
                    }
                });
            },
            kMsgErroExclusaoItem);
        e.modoItem = modoItem;
        if (falha)
            return falha->perguntaSimNao ? *falha : volta(*falha);
        e.modoCab = ModoTela::Alteracao;
        shell::Recusa feito;
        feito.avisos = estado.avisos;
        if (const QString m = FMensagemSemCustoAnterior(estado.semCustoAnterior); !m.isEmpty())
            feito.avisos.push_back({shell::TipoMensagem::Informacao, m});
        return volta(feito);
    } catch (const shell::ErroPergunta &p) {
        return shell::Recusa::perguntando(p.texto());
    } catch (const shell::ErroNegocio &x) {
        return volta(shell::Recusa::de(kMsgErroExclusaoItem + x.texto()));
    }
}

} // namespace compras
