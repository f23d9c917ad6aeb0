#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ChecagensCabecalho.h"

#include "purchases/entrada/ComplementoNF.h"
#include "purchases/entrada/ExclusaoEntrada.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/NavegacaoItens.h"
#include "registers/TitulosPagar.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Caixa.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

#include <vector>

namespace compras {

using shell::ModoTela;

PortasGravacao &portasGravacao()
{
    static PortasGravacao p;
    return p;
}

namespace {

// A date field as the row takes it: null when blank or only its mask.
db::Valor data(const QString &texto)
{
    const QString t = texto.trimmed();
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return db::Nulo;
    return d;
}

QString sn(bool sim)
{
    return sim ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace

ChaveEntrada FChaveEntrada(const EntradaProdutos &e)
{
    return {FCodigoPreenchido(e.sessao().CodEmpresaAtual, 2),
            FCodigoPreenchido(e.texto(QStringLiteral("CodFornec")), 6),
            e.texto(QStringLiteral("NumeroNf")).toUpper(),
            {}};
}

void PRecalculaSTRateio(db::Conexao &conexao, const ChaveEntrada &chave, const Decimal &icmSubstit)
{
    shell::exigeTransacao(conexao, QStringLiteral("PRecalculaSTRateio"));
    try {
        const auto itens = conexao.consultar(
            QStringLiteral("SELECT CODPROD, CODGRADE, PRECONF, DESCVLR, QUANTIDADE FROM NFENTRI WHERE "
                           "CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F AND SUBSTRIB = 'S' ORDER BY "
                           "CODPROD, CODGRADE"),
            {{QStringLiteral("E"), chave.codEmpresa},
             {QStringLiteral("N"), chave.numeroNf},
             {QStringLiteral("F"), chave.codFornec}});
        const auto liquido = [](const db::Linha &l) {
            return (l.decimal(u"PRECONF") - l.decimal(u"DESCVLR")) * l.decimal(u"QUANTIDADE");
        };
        Decimal soma;
        for (const auto &l : itens)
            soma = soma + liquido(l);
        if (soma.zero())
            return; // nothing to share it over
        for (const auto &l : itens)
            conexao.executar(
                QStringLiteral("UPDATE NFENTRI SET VALORSUBSTRIB = :V WHERE CODEMPRESA = :E AND "
                               "NUMERONF = :N AND CODFORNEC = :F AND CODPROD = :P AND CODGRADE = :G"),
                {{QStringLiteral("V"), icmSubstit * liquido(l) / soma},
                 {QStringLiteral("E"), chave.codEmpresa},
                 {QStringLiteral("N"), chave.numeroNf},
                 {QStringLiteral("F"), chave.codFornec},
                 {QStringLiteral("P"), l.texto(u"CODPROD")},
                 {QStringLiteral("G"), l.texto(u"CODGRADE")}});
    } catch (const db::ErroDeadlock &) {
        throw; // the unit runs again
    } catch (const std::exception &) {
        throw shell::ErroNegocio(kMsgErroRateioST);
    }
}

QString PGravaCamposNfEntrC(db::Conexao &conexao, EntradaProdutos &e)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaCamposNfEntrC"));
    const ChaveEntrada chave = FChaveEntrada(e);
    // The row locked first: a second workstation saving the same key waits here, then finds it.
    const auto atual = conexao.consultar(
        QStringLiteral("SELECT NUMORD, ICMSUBSTIT FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND "
                       "NUMERONF = :N WITH LOCK"),
        {{QStringLiteral("E"), chave.codEmpresa},
         {QStringLiteral("F"), chave.codFornec},
         {QStringLiteral("N"), chave.numeroNf}});
    const auto valor = [&](const char *n) { return shell::FValorDigitado(e.texto(QString::fromLatin1(n))); };
    const auto texto = [&](const char *n) { return e.texto(QString::fromLatin1(n)); };
    QString numOrd;
    if (!atual.vazio()) {
        if (e.modoCab == ModoTela::Inclusao)
            throw shell::ErroNegocio(QString::fromUtf8(kMsgCabecalhoJaCadastrado));
        numOrd = atual.primeira().texto(u"NUMORD").trimmed();
        if (valor("IcmSubstit") != atual.primeira().decimal(u"ICMSUBSTIT") &&
            e.parametros().tipoControleSubst == QLatin1String("2"))
            PRecalculaSTRateio(conexao, chave, valor("IcmSubstit"));
    } else {
        try {
            conexao.executar(
                QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODFORNEC, NUMERONF) VALUES (:E, "
                               ":F, :N)"),
                {{QStringLiteral("E"), chave.codEmpresa},
                 {QStringLiteral("F"), chave.codFornec},
                 {QStringLiteral("N"), chave.numeroNf}});
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation saved this key since the look-up: never the engine's text.
            throw shell::ErroNegocio(QString::fromUtf8(kMsgCabecalhoJaCadastrado));
        }
    }
    if (numOrd.isEmpty())
        numOrd = shell::FProximoNumOrd(conexao);

    const OperacaoEntrada *op = e.operacaoAtual();
    const bool comPrazo = e.preenchido(QStringLiteral("CodPrazo"));
    std::vector<std::pair<QString, db::Valor>> colunas = {
        {QStringLiteral("CODOPER"), texto("CodOper")},
        {QStringLiteral("NUMEROOC"), texto("NumeroOc")},
        {QStringLiteral("CODPRAZO"), texto("CodPrazo")},
        {QStringLiteral("NUMORD"), numOrd},
        {QStringLiteral("SERIE"), texto("Serie")},
        {QStringLiteral("ESPECIECONHEC"), texto("Especie")},
        {QStringLiteral("MODELO"), texto("ModeloNF")},
        {QStringLiteral("ESPECIENF"), texto("EspecieNF")},
        {QStringLiteral("DT_EMISSAO"), data(texto("Dt_Emissao"))},
        {QStringLiteral("DT_ENTRADA"), data(texto("Dt_Entrada"))},
        {QStringLiteral("TOTALNF"), valor("TotalNf")},
        {QStringLiteral("TOTALIPI"), valor("TotalIPI")},
        {QStringLiteral("TOTALICM"), valor("TotalIcm")},
        {QStringLiteral("ICMSUBSTIT"), valor("IcmSubstit")},
        {QStringLiteral("ENCARGOS"), valor("Encargos")},
        {QStringLiteral("IPIENCARGOS"), valor("IPIEncargos")},
        {QStringLiteral("ENCNAOTRIBUT"), valor("EncNaoTribut")},
        {QStringLiteral("DESCPERC"), valor("DescPerc")},
        {QStringLiteral("DESCVLRNF"), valor("DescVlrNf")},
        {QStringLiteral("FRETECONHEC"), valor("FreteConhec")},
        {QStringLiteral("ICMCONHEC"), valor("IcmConhec")},
        {QStringLiteral("TOTALNFCONHEC"), valor("TotalNfConhec")},
        {QStringLiteral("NOPFRETECONHEC"), texto("NOPConh")},
        {QStringLiteral("NUMEROCONHEC"), texto("NumeroConhec")},
        {QStringLiteral("BASEICMCONHEC"), valor("BaseIcmConhec")},
        {QStringLiteral("ALIQICMCONHEC"), valor("AliqIcmConhec")},
        {QStringLiteral("DESCBOLETA"), valor("DescBoleta")},
        {QStringLiteral("ENCFORANF"), valor("EncForaNf")},
        {QStringLiteral("FRETENF"), valor("FreteNf")},
        {QStringLiteral("TOTALISS"), valor("ISS")},
        {QStringLiteral("BASEICMFRETENF"), valor("BaseIcmFreteNf")},
        {QStringLiteral("ALIQICMFRETENF"), valor("AliqIcmFreteNf")},
        {QStringLiteral("CODTRANSPT"), texto("CodTranspt")},
        {QStringLiteral("CIFFOB"), texto("CifFob")},
        {QStringLiteral("SITFRETECONHEC"), texto("SitFreteConhec")},
        {QStringLiteral("SERIEFRETECONHEC"), texto("SerieFreteConhec")},
        {QStringLiteral("BASEICM"), valor("BaseIcmNota")},
        {QStringLiteral("CONTACXA"), texto("ContaCxa")},
        {QStringLiteral("NOP"), e.campo(QStringLiteral("CCFOP")).texto},
        {QStringLiteral("NOP2"), e.campo(QStringLiteral("CCFOP2")).texto},
        {QStringLiteral("CODPROJ"), e.preenchido(QStringLiteral("CodProj"))
                                        ? db::Valor(std::int64_t(valor("CodProj").paraDouble()))
                                        : db::Nulo},
        {QStringLiteral("DESCONTOABATEICMS"), sn(e.campo(QStringLiteral("DescAbateICMS")).marcado)},
        {QStringLiteral("DESCBASEICMSST"), sn(e.campo(QStringLiteral("DescParteBaseICMSST")).marcado)},
        {QStringLiteral("DESCBASEICMSSTFORANF"),
         sn(e.campo(QStringLiteral("DescParteBaseICMSSTForaNF")).marcado)},
        {QStringLiteral("VENCFRETE"), data(texto("VencFreteConh"))},
        {QStringLiteral("OBSLIVROFISCAL"), texto("ObsFisc")},
        {QStringLiteral("ICMSSTREPASSAR"), valor("IcmsSTrepassar")},
        {QStringLiteral("ICMSSTCOMPLEMENTAR"), valor("IcmsSTcomplementar")},
        {QStringLiteral("ALIQICMSENCARGOS"), valor("AliqIcmsEncargos")},
        {QStringLiteral("FINALIZADO"), QStringLiteral("N")},
        {QStringLiteral("PLACAVEICULO"), texto("PlacaVeiculo")},
    };
    for (int i = 0; i < 4; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        colunas.emplace_back(QStringLiteral("VLRPARCFRETE") + n, e.parcelasFrete[std::size_t(i)].valor);
        colunas.emplace_back(QStringLiteral("VENCFRETE") + n,
                             data(e.parcelasFrete[std::size_t(i)].vencimento));
    }
    // A payment term makes the plan: the instalments keyed earlier are not kept.
    for (int i = 0; i < 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const ParcelaEntrada &p = e.parcelas[std::size_t(i)];
        colunas.emplace_back(QStringLiteral("VENCPARC") + n, comPrazo ? db::Nulo : data(p.vencimento));
        colunas.emplace_back(QStringLiteral("VLRPARC") + n, comPrazo ? Decimal() : p.valor);
        colunas.emplace_back(QStringLiteral("DOCTOFORNEC") + n, comPrazo ? QString() : p.doctoFornec);
    }
    if (e.campo(QStringLiteral("NFOrigem")).visivel)
        colunas.emplace_back(QStringLiteral("NUMNFSAIDA"), texto("NFOrigem"));
    if (e.campo(QStringLiteral("CentroCusto")).visivel)
        colunas.emplace_back(QStringLiteral("CENTROCUSTO"), texto("CentroCusto"));
    if (op) {
        colunas.emplace_back(QStringLiteral("GERALIVRO"), op->coluna("GERALIVROS"));
        colunas.emplace_back(QStringLiteral("GERALIVROIPI"), op->coluna("GERALIVROIPI"));
    }
    const QString dtConhec = texto("Dt_ConhecFrete");
    if (e.preenchido(QStringLiteral("NumeroConhec")) && data(dtConhec).index() != 0)
        colunas.emplace_back(QStringLiteral("DT_CONHECFRETE"), data(dtConhec));
    const QString hora = texto("HoraEntr");
    if (!hora.isEmpty() && hora != QLatin1String(":"))
        colunas.emplace_back(QStringLiteral("HORAENTR"), hora);

    QString sql = QStringLiteral("UPDATE NFENTRC SET ");
    for (std::size_t i = 0; i < colunas.size(); ++i)
        sql += (i ? QStringLiteral(", ") : QString()) + colunas[i].first + QStringLiteral(" = :") +
               colunas[i].first;
    sql += QStringLiteral(
        " WHERE CODEMPRESA = :PCODEMPRESA AND CODFORNEC = :PCODFORNEC AND NUMERONF = :PNUMERONF");
    colunas.emplace_back(QStringLiteral("PCODEMPRESA"), chave.codEmpresa);
    colunas.emplace_back(QStringLiteral("PCODFORNEC"), chave.codFornec);
    colunas.emplace_back(QStringLiteral("PNUMERONF"), chave.numeroNf);
    conexao.consultarComPresentes(sql, colunas);
    return numOrd;
}

QString PGravaCabecalho(db::Conexao &conexao, EntradaProdutos &e)
{
    const QString numOrd = PGravaCamposNfEntrC(conexao, e);
    ChaveEntrada chave = FChaveEntrada(e);
    chave.numOrd = numOrd;
    const db::ListaParametros k = {{QStringLiteral("E"), chave.codEmpresa},
                                   {QStringLiteral("F"), chave.codFornec},
                                   {QStringLiteral("N"), chave.numeroNf}};
    if (shell::FValorDigitado(e.texto(QStringLiteral("IcmSubstit"))).zero())
        conexao.executar(
            QStringLiteral("UPDATE NFENTRI SET SUBSTRIB = 'N', LUCROSUBSTRIB = 0, ALIQINTERNAST = 0, "
                           "BASEST = 0, VALORSUBSTRIB = 0 WHERE CODEMPRESA = :E AND CODFORNEC = :F "
                           "AND NUMERONF = :N AND (SUBSTRIB = 'S' OR VALORSUBSTRIB > 0)"),
            k);
    const QString letra = shell::FLetraModo(e.modoCab);
    if (shell::FUsarLog(conexao))
        shell::PGravaMovLog(conexao, e.sessao(), QStringLiteral("NFENTRC"),
                            chave.codEmpresa + chave.codFornec + chave.numeroNf, letra);
    if (e.sessao().UsarIntegracao) {
        const auto r = conexao.consultar(
            QStringLiteral(
                "SELECT * FROM NFENTRC WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
            k);
        std::vector<shell::CampoIntegracao> campos;
        for (int i = 0; i < r.primeira().quantidade(); ++i)
            campos.push_back({r.primeira().valor(i)});
        shell::PGravaMvInteg(conexao, QStringLiteral("NFENTRC"),
                             chave.codEmpresa + u';' + chave.codFornec + u';' + chave.numeroNf, letra, campos,
                             QStringLiteral("NFENTRC"));
    }
    return numOrd;
}

void PGravaNota(db::Conexao &conexao, EntradaProdutos &e, const PortasGravacao &portas,
                const shell::Respostas &respostas)
{
    ChaveEntrada chave = FChaveEntrada(e);
    chave.numOrd = PGravaCabecalho(conexao, e);
    // The ledger's cost: only an entry that already moved stock has rows to rewrite.
    const auto razao = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 1 AS N FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'F' AND "
                       "CODIGOAGENTE = :F AND TIPOMOV = '01' AND DOCUMENTO = :N"),
        {{QStringLiteral("E"), chave.codEmpresa},
         {QStringLiteral("F"), chave.codFornec},
         {QStringLiteral("N"), chave.numeroNf}});
    if (!razao.vazio()) {
        if (!portas.custo)
            throw shell::ErroNegocio(kMsgCustoNaoInstalado);
        portas.custo->PAtualizaCustoMvGeral(conexao, e.sessao(), e, chave);
    }
    if (e.campo(QStringLiteral("NFOrigem")).visivel && e.preenchido(QStringLiteral("NFOrigem"))) {
        if (!portas.consignacao)
            throw shell::ErroNegocio(kMsgDevolucaoNaoInstalada);
        portas.consignacao->PGravaDevolucao(conexao, e.sessao(), e, chave);
    }
    // The payables step also books a cash purchase's cash and takes back the titles an altered entry no
    // longer makes.
    const OperacaoEntrada *op = e.operacaoAtual();
    const QString intCxa = op ? op->coluna("INTCXA").trimmed() : QString();
    const bool financeiro =
        (op && op->sim("GERAPAGAR")) || intCxa.startsWith(u'2') || intCxa.startsWith(u'3') ||
        (e.modoCab == ModoTela::Alteracao && !cadastros::FTitulosDoNumOrd(conexao, chave.numOrd).empty());
    if (financeiro && !shell::FParametroSim(conexao, "PARAFAT", "GERACONTASPAGARFINAL")) {
        if (!portas.pagar)
            throw shell::ErroNegocio(kMsgPagarNaoInstalado);
        portas.pagar->PGeraContasPagarEntrada(conexao, e.sessao(), e, chave, respostas);
    }
}

shell::Recusa FGravaCabecalhoEntrada(db::Conexao &conexao, EntradaProdutos &e, const RespostasGravacao &r,
                                     const PortasGravacao &portas)
{
    const ModoTela modo = e.modoCab;
    if (modo != ModoTela::Inclusao && modo != ModoTela::Alteracao && modo != ModoTela::Exclusao)
        return {};
    if (modo == ModoTela::Exclusao)
        return FExcluiEntrada(conexao, e, r, portas);
    if (modo == ModoTela::Alteracao && !r.alteracaoLiberada && FSolicitaSenhaAlteraNf(conexao))
        return shell::Recusa::semTexto(QStringLiteral("BtOk"));
    try {
        shell::PExecutaUnidade(conexao, [&] {
            r.respostas.recomeca();
            PGravaNota(conexao, e, portas, r.respostas);
            PGravaComplementoNF(conexao, e);
        });
    } catch (const shell::ErroPergunta &p) {
        return shell::Recusa::perguntando(p.texto());
    } catch (const shell::ErroNegocio &x) {
        return shell::Recusa::de(kMsgFalhaGravacaoNota + x.texto());
    } catch (const std::exception &x) {
        return shell::Recusa::de(kMsgFalhaGravacaoNota + QString::fromUtf8(x.what()));
    }
    shell::Recusa depois = PDepoisDeGravarCabecalho(conexao, e).recusa;
    if (portas.consignacao)
        if (const auto aviso = portas.consignacao->avisoDevolucao())
            depois.avisos.push_back({shell::TipoMensagem::Informacao, *aviso});
    // The origin's total kept for the header's check is of this save only.
    e.totalDocOrigem.reset();
    return depois;
}

} // namespace compras
