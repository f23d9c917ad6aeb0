#include "purchases/entrada/GravacaoItem.h"

#include "products/AtualizaPorCompra.h"
#include "products/UltimasEntradas.h"
#include "purchases/entrada/AuxiliosItem.h"
#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/CustoEntrada.h"
#include "purchases/entrada/CustoPelaOc.h"
#include "purchases/entrada/FormulasEntrada.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/ImportacaoOc.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/MensagensCompras.h"
#include "purchases/entrada/MensagensSeries.h"
#include "purchases/entrada/RemocaoEntrada.h"
#include "shell/db/Erros.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <QDate>

namespace compras {

using shell::ModoTela;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

QString letraEstoque(ModoTela m)
{
    return shell::FLetraModo(m == ModoTela::Nenhum ? ModoTela::Inclusao : m);
}

// Every column of the row the key finds, for the integration queue.
std::vector<shell::CampoIntegracao> camposDaLinha(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < l.quantidade(); ++i)
        campos.push_back({l.valor(i)});
    return campos;
}

const OperacaoEntrada &operacaoDe(const EntradaProdutos &e)
{
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op)
        throw shell::ErroNegocio(QString::fromUtf8(kMsgOperacaoNaoCadastrada));
    return *op;
}

bool operacaoDeConsignacao(const OperacaoEntrada &op)
{
    return op.sim("ENTCONSIG") || op.sim("DEVCONSIG") || op.sim("FATMERCCONSIG");
}

QString dataEntrada(const EntradaProdutos &e)
{
    return e.texto(QStringLiteral("Dt_Entrada"));
}

db::Valor dataOuNulo(const QString &texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), kFormatoData);
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

ISeriesEntrada &series(const PortasGravacao &portas)
{
    if (!portas.series)
        throw shell::ErroNegocio(kMsgSeriesNaoInstaladas);
    return *portas.series;
}

// The stored row's key, bound the same way every time.
std::vector<std::pair<QString, db::Valor>> chaveItem(const ChaveEntrada &c, const QString &codProd,
                                                     const QString &codGrade)
{
    return {{QStringLiteral("E"), c.codEmpresa},
            {QStringLiteral("N"), c.numeroNf},
            {QStringLiteral("F"), c.codFornec},
            {QStringLiteral("P"), codProd},
            {QStringLiteral("G"), codGrade}};
}

const QString kOndeItem = QStringLiteral(
    " WHERE CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC = :F AND CODPROD = :P AND CODGRADE = :G");

void auditaItem(db::Conexao &conexao, const EntradaProdutos &e, const ChaveEntrada &c, const QString &codProd,
                const QString &codGrade, const QString &letra, bool log)
{
    if (log)
        shell::PGravaMovLog(conexao, e.sessao(), QStringLiteral("NFENTRI"),
                            c.codEmpresa + c.numeroNf + c.codFornec + codProd + codGrade, letra);
    if (!e.sessao().UsarIntegracao)
        return;
    const QString chave =
        c.codEmpresa + u';' + c.numeroNf + u';' + c.codFornec + u';' + codProd + u';' + codGrade;
    std::vector<shell::CampoIntegracao> campos;
    if (letra != QLatin1String("E")) {
        const auto r = conexao.consultarComPresentes(QStringLiteral("SELECT * FROM NFENTRI") + kOndeItem,
                                                     chaveItem(c, codProd, codGrade));
        if (!r.vazio())
            campos = camposDaLinha(r.primeira());
    }
    shell::PGravaMvInteg(conexao, QStringLiteral("NFENTRI"), chave, letra, campos, QStringLiteral("NFENTRI"));
}

// The ledger row's MOVLOG and MVINTEG.
void auditaRazao(db::Conexao &conexao, const EntradaProdutos &e, const shell::MovimentoEstoque &m, bool log)
{
    if (log)
        shell::PGravaMovLog(conexao, e.sessao(), QStringLiteral("MVGeral"),
                            m.codEmpresa + m.codProd + m.codGrade + m.dtMovimento + m.tipoAgente +
                                m.codigoAgente + m.tipoMov + m.documento,
                            m.operacao);
    if (!e.sessao().UsarIntegracao)
        return;
    const QString chave = QStringList{m.codEmpresa, m.codProd,      m.codGrade, m.dtMovimento,
                                      m.tipoAgente, m.codigoAgente, m.tipoMov,  m.documento}
                              .join(u';');
    std::vector<shell::CampoIntegracao> campos;
    if (m.operacao != QLatin1String("E")) {
        const auto r = conexao.consultar(
            QStringLiteral(
                "SELECT * FROM MVGERAL WHERE CODEMPRESA = :E AND CODPROD = :P AND CODGRADE = :G AND "
                "DT_MOVIMENTO = :D AND TIPOAGENTE = :T AND CODIGOAGENTE = :A AND TIPOMOV = :M AND "
                "DOCUMENTO = :N"),
            {{QStringLiteral("E"), m.codEmpresa},
             {QStringLiteral("P"), m.codProd},
             {QStringLiteral("G"), m.codGrade},
             {QStringLiteral("D"), dataOuNulo(m.dtMovimento)},
             {QStringLiteral("T"), m.tipoAgente},
             {QStringLiteral("A"), m.codigoAgente},
             {QStringLiteral("M"), m.tipoMov},
             {QStringLiteral("N"), m.documento}});
        if (r.vazio())
            return; // written only when the row is found again
        campos = camposDaLinha(r.primeira());
    }
    shell::PGravaMvInteg(conexao, QStringLiteral("MvGeral"), chave, m.operacao, campos,
                         QStringLiteral("MvGeral"));
}

// The cost the product had before this invoice: the last purchase up to the entry date, of this branch or,
// with PARAFAT.PRECOCUSTOINT "S", of any.
std::optional<Decimal> custoAnterior(db::Conexao &conexao, const ChaveEntrada &c, const QString &codProd,
                                     const QString &codGrade, const QDate &data, bool todasFiliais)
{
    const auto r = conexao.consultar(
        QStringLiteral(
            "SELECT PRECOCUSTO FROM MVGERAL WHERE CODPROD = :P AND CODGRADE = :G AND DT_MOVIMENTO <= :D "
            "AND TIPOAGENTE = 'F' AND TIPOMOV = '01' AND (:TODAS = 1 OR CODEMPRESA = :E) ORDER BY "
            "CODEMPRESA DESC, CODPROD DESC, DT_MOVIMENTO DESC, SEQUENCIA DESC ROWS 1"),
        {{QStringLiteral("P"), codProd},
         {QStringLiteral("G"), codGrade},
         {QStringLiteral("D"), data},
         {QStringLiteral("TODAS"), std::int64_t(todasFiliais ? 1 : 0)},
         {QStringLiteral("E"), c.codEmpresa}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().decimal(u"PRECOCUSTO");
}

} // namespace

QString FChaveCompProd(const QString &codEmpresa, const QString &codProd, const QString &codGrade)
{
    return codEmpresa + u'|' + codProd + u'|' + (codGrade.isEmpty() ? GRADE_PADRAO : codGrade);
}

void PAnotaCompProdAusentes(db::Conexao &conexao, const EntradaProdutos &e,
                            const std::vector<shell::MovimentoEstoque> &movimentos,
                            EstadoGravacaoItem &estado)
{
    const OperacaoEntrada *op = e.operacaoAtual();
    if (!op || !operacaoDeConsignacao(*op))
        return;
    for (const shell::MovimentoEstoque &m : movimentos) {
        const QString chave = FChaveCompProd(m.codEmpresa, m.codProd, m.codGrade);
        if (estado.semCompProd.contains(chave))
            continue;
        if (conexao
                .consultar(QStringLiteral("SELECT 1 FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P AND "
                                          "CODGRADE = :G"),
                           {{QStringLiteral("E"), m.codEmpresa},
                            {QStringLiteral("P"), m.codProd},
                            {QStringLiteral("G"), m.codGrade}})
                .vazio())
            estado.semCompProd << chave;
    }
}

shell::MovimentoEstoque FMovimentoItem(const EntradaProdutos &e, const QString &codProd,
                                       const QString &codGrade)
{
    const ChaveEntrada c = FChaveEntrada(e);
    shell::MovimentoEstoque m;
    m.codEmpresa = c.codEmpresa;
    m.codProd = FCodigoPreenchido(codProd, 6);
    m.codGrade = codGrade;
    m.dtMovimento = dataEntrada(e);
    m.tipoAgente = TIPO_AGENTE_FORNECEDOR;
    m.codigoAgente = c.codFornec;
    m.tipoMov = TIPO_MOV_ENTRADA;
    m.documento = c.numeroNf;
    m.operacao = QStringLiteral("I");
    return m;
}

QString FMensagemSemCustoAnterior(const QString &lista)
{
    if (lista.isEmpty())
        return {};
    return QStringLiteral("Não foi possível retornar o custo para o(s) produto(s): \r") + lista + u'\r' +
           QStringLiteral("Provavelmente pela inexistência de outra nf de entrada anterior a esta.");
}

ItemEmEstoque FConverteItemEntrada(db::Conexao &conexao, const LinhaItemEntrada &l)
{
    shell::ConversaoEstoque v{FCodigoPreenchido(l.codProd, 6), l.quantidade, l.preco, l.desconto, l.unidEnt};
    if (const shell::Recusa r = shell::FConverteQuantidade(conexao, v, TIPO_MOV_ENTRADA, QStringLiteral("S"),
                                                           QStringLiteral("N")))
        throw shell::ErroNegocio(r.texto);
    const ItemConvertido c =
        PConverteUnidadeItem(l.operacaoFator, l.fator, v.quantidade, v.preco, v.desconto);
    return {v.codProd, c.quantidade, c.preco, c.desconto};
}

Decimal FCustoEntradaItem(db::Conexao &conexao, const EntradaProdutos &e, const QString &codProd,
                          const QString &codGrade, const PortasGravacao &portas)
{
    const auto produto = FMontaSqlProd(conexao, codProd);
    if (!produto)
        return {};
    if (!portas.custo)
        throw shell::ErroNegocio(kMsgCustoNaoInstalado);
    Decimal custo = portas.custo->FPrecoCusto(conexao, e, *produto);
    const QString codOper = e.texto(QStringLiteral("CodOper"));
    if (!codOper.isEmpty() && FCodigoNaLista(codOper, e.parametros().gravaCusto)) {
        const auto cp = FLocalizaCompProd(conexao, codProd, e.sessao().CodEmpresaAtual, codGrade, false);
        if (!cp.vazio())
            custo = cp.primeira().decimal(u"PRECOCUSTO");
    }
    if (custo > Decimal(1)) {
        const QString casas = shell::FValorParametro(conexao, "PARACAD", "DECIMAISPRECOCUSTO");
        if (!casas.isEmpty())
            custo = shell::FArredonda(casas.toInt(), custo);
    }
    return custo;
}

void PGravaCamposNfEntrI(db::Conexao &conexao, const EntradaProdutos &e, const LinhaItemEntrada &l,
                         const ItemEmEstoque &c)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaCamposNfEntrI"));
    const ChaveEntrada k = FChaveEntrada(e);
    const auto valor = [&](const char *n) { return shell::FValorDigitado(e.texto(QString::fromLatin1(n))); };
    const QString numeroOc = e.texto(QStringLiteral("NumeroOc"));
    const Decimal quantidadeOc = FQuantidadeOC(conexao, k.codEmpresa, numeroOc, c.codProd);
    if (!numeroOc.isEmpty()) {
        PConfereProvisaoOc(conexao, numeroOc);
        // What this write adds to the order line's delivery, checked under the line's lock.
        const db::Resultado antes = conexao.consultar(
            QStringLiteral(
                "SELECT QUANTIDADE FROM NFENTRI WHERE CODEMPRESA = :E AND NUMERONF = :N AND CODFORNEC "
                "= :F AND CODPROD = :P AND CODGRADE = :G"),
            {{QStringLiteral("E"), k.codEmpresa},
             {QStringLiteral("N"), k.numeroNf},
             {QStringLiteral("F"), k.codFornec},
             {QStringLiteral("P"), FCodigoPreenchido(l.codProd, 6)},
             {QStringLiteral("G"), l.codGrade}});
        PConfereSaldoOc(conexao, numeroOc, k.codEmpresa, FCodigoPreenchido(l.codProd, 6), l.codGrade,
                        l.quantidade - (antes.vazio() ? Decimal() : antes.primeira().decimal(u"QUANTIDADE")));
    }
    const QString cfop = e.preenchido(QStringLiteral("CFOP"))
                             ? e.texto(QStringLiteral("CFOP"))
                             : e.campo(QStringLiteral("CCFOP")).texto.left(4);
    std::vector<std::pair<QString, db::Valor>> p = chaveItem(k, FCodigoPreenchido(l.codProd, 6), l.codGrade);
    p.insert(p.end(),
             {
                 {QStringLiteral("UNIDADEENT"), l.unidEnt},
                 {QStringLiteral("QUANTIDADE"), l.quantidade},
                 {QStringLiteral("QTDUNIDSAIDA"), c.quantidade},
                 {QStringLiteral("PRECOUNIDSAIDA"), c.preco},
                 {QStringLiteral("DESCVLRUNIDSAIDA"), c.desconto},
                 {QStringLiteral("PRECONF"), l.preco},
                 {QStringLiteral("DESCVLR"), l.desconto},
                 {QStringLiteral("ALIQIPI"), valor("AliqIpi")},
                 {QStringLiteral("ALIQICM"), valor("AliqIcm")},
                 {QStringLiteral("BASEICM"), valor("BaseIcm")},
                 {QStringLiteral("TIPOFISC"), e.texto(QStringLiteral("TipoFisc"))},
                 {QStringLiteral("PRECOCUSTODIGITADO"), valor("PrecoCusto")},
                 {QStringLiteral("CODTRIBUT"), e.texto(QStringLiteral("CT"))},
                 {QStringLiteral("SUBSTRIB"),
                  e.campo(QStringLiteral("Substrib")).marcado ? QStringLiteral("S") : QStringLiteral("N")},
                 {QStringLiteral("QUANTIDADEOC"), quantidadeOc},
                 {QStringLiteral("LUCROSUBSTRIB"), valor("LucroST")},
                 {QStringLiteral("VALORSUBSTRIB"), valor("ValorST")},
                 {QStringLiteral("BASEST"), valor("BaseSt")},
                 {QStringLiteral("ALIQINTERNAST"), valor("AliqsT")},
                 {QStringLiteral("CONSVALORITEM"),
                  std::int64_t(e.campo(QStringLiteral("ConsValorItem")).marcado ? 1 : 0)},
                 {QStringLiteral("FATORCONVERSAO"), l.fator},
                 {QStringLiteral("FATCONV_OPERACAO"), l.operacaoFator},
                 {QStringLiteral("ACRESCIMOCUSTO"), valor("AcrescimoCusto")},
                 {QStringLiteral("CFOP"), cfop},
             });
    conexao.consultarComPresentes(
        QStringLiteral(
            "UPDATE OR INSERT INTO NFENTRI (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, CODGRADE, UNIDADEENT, "
            "QUANTIDADE, QTDUNIDSAIDA, PRECOUNIDSAIDA, DESCVLRUNIDSAIDA, PRECONF, DESCVLR, ALIQIPI, ALIQICM, "
            "BASEICM, "
            "TIPOFISC, PRECOCUSTODIGITADO, CODTRIBUT, SUBSTRIB, QUANTIDADEOC, LUCROSUBSTRIB, VALORSUBSTRIB, "
            "BASEST, "
            "ALIQINTERNAST, CONSVALORITEM, FATORCONVERSAO, FATCONV_OPERACAO, ACRESCIMOCUSTO, CFOP) VALUES "
            "(:E, :N, "
            ":F, :P, :G, :UNIDADEENT, :QUANTIDADE, :QTDUNIDSAIDA, :PRECOUNIDSAIDA, :DESCVLRUNIDSAIDA, "
            ":PRECONF, "
            ":DESCVLR, :ALIQIPI, :ALIQICM, :BASEICM, :TIPOFISC, :PRECOCUSTODIGITADO, :CODTRIBUT, :SUBSTRIB, "
            ":QUANTIDADEOC, :LUCROSUBSTRIB, :VALORSUBSTRIB, :BASEST, :ALIQINTERNAST, :CONSVALORITEM, "
            ":FATORCONVERSAO, "
            ":FATCONV_OPERACAO, :ACRESCIMOCUSTO, :CFOP) MATCHING (CODEMPRESA, NUMERONF, CODFORNEC, CODPROD, "
            "CODGRADE)"),
        p);
}

void PGravaSeriesItem(db::Conexao &conexao, EntradaProdutos &e, const QString &codProd)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaSeriesItem"));
    const QString prod = FCodigoPreenchido(codProd, 6);
    std::vector<SerieEntrada> doProduto;
    for (const SerieEntrada &s : e.seriesItem)
        if (FCodigoPreenchido(s.codProd, 6) == prod)
            doProduto.push_back(s);
    if (doProduto.empty())
        return;
    const ChaveEntrada k = FChaveEntrada(e);
    conexao.executar(
        QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND DOCUMENTO = :N AND CODPROD = :P "
                       "AND TIPOMOV = '01' AND CODIGOAGENTE = :F"),
        {{QStringLiteral("E"), k.codEmpresa},
         {QStringLiteral("N"), k.numeroNf},
         {QStringLiteral("P"), prod},
         {QStringLiteral("F"), k.codFornec}});
    const Decimal preco = shell::FValorDigitado(e.texto(QStringLiteral("PrecoNf")));
    const db::Valor data = dataOuNulo(dataEntrada(e));
    const auto dataOu = [](const QDate &d, const db::Valor &outra) {
        return d.isValid() ? db::Valor(d) : outra;
    };
    const auto textoOuNulo = [](const QString &t) {
        return t.isEmpty() ? db::Valor(db::Nulo) : db::Valor(t);
    };
    for (const SerieEntrada &s : doProduto) {
        // The entry's own rows are gone: a current row of the serial still at or below "50" is another
        // document's serial in stock, and the same serial cannot come in twice.
        if (!conexao
                 .consultar(
                     QStringLiteral("SELECT FIRST 1 1 FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P "
                                    "AND NUMSERIE = :S AND MOVATUAL = 'S' AND TIPOMOV <= '50'"),
                     {{QStringLiteral("E"), k.codEmpresa},
                      {QStringLiteral("P"), prod},
                      {QStringLiteral("S"), s.numSerie}})
                 .vazio())
            throw shell::ErroNegocio(QString::fromUtf8(kMsgSerieEmEstoque) + QStringLiteral("\rNº Série: ") +
                                     s.numSerie);
        try {
            conexao.executar(
                QStringLiteral(
                    "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                    "CODFORNEC, NUMERONF, SEQUENCIA, MOVATUAL, DT_MOVIMENTO, DATAGARANTIA, VALOR, "
                    "PRECOCUSTO, "
                    "ULTIMOMOV, DATABLOQUEIO, MOTIVOBLOQUEIO, USUARIOBLOQUEIO, TIPODOCRESERVA, DOCTORESERVA) "
                    "VALUES (:S, :P, :E, :T, :N, :F, :F, :N, :SEQ, :M, :D, :G, :V, :C, :U, :DB, :MB, :UB, "
                    ":TR, "
                    ":DR)"),
                {{QStringLiteral("S"), s.numSerie},
                 {QStringLiteral("P"), prod},
                 {QStringLiteral("E"), k.codEmpresa},
                 {QStringLiteral("T"), s.tipoMov.isEmpty() ? QStringLiteral("01") : s.tipoMov},
                 {QStringLiteral("N"), k.numeroNf},
                 {QStringLiteral("F"), k.codFornec},
                 {QStringLiteral("SEQ"), std::int64_t(s.sequencia)},
                 {QStringLiteral("M"), s.movAtual.isEmpty() ? QStringLiteral("S") : s.movAtual},
                 {QStringLiteral("D"), dataOu(s.dtMovimento, data)},
                 {QStringLiteral("G"), dataOu(s.dataGarantia, db::Nulo)},
                 {QStringLiteral("V"), s.valor},
                 {QStringLiteral("C"), s.ultimoMov ? s.precoCusto : preco},
                 {QStringLiteral("U"),
                  s.ultimoMov ? db::Valor(std::int64_t(*s.ultimoMov)) : db::Valor(db::Nulo)},
                 {QStringLiteral("DB"), dataOu(s.dataBloqueio, db::Nulo)},
                 {QStringLiteral("MB"), textoOuNulo(s.motivoBloqueio)},
                 {QStringLiteral("UB"), textoOuNulo(s.usuarioBloqueio)},
                 {QStringLiteral("TR"), textoOuNulo(s.tipoDocReserva)},
                 {QStringLiteral("DR"), textoOuNulo(s.doctoReserva)}});
        } catch (const db::ErroDeadlock &) {
            throw;
        } catch (const db::ErroChaveDuplicada &) {
            // Another workstation brought the same serial in first.
            throw shell::ErroNegocio(QString::fromUtf8(kMsgSerieEmEstoque) + QStringLiteral("\rNº Série: ") +
                                     s.numSerie);
        } catch (const std::exception &x) {
            e.seriesItem.clear();
            throw shell::ErroNegocio(QStringLiteral("Não foi possível gravar o número de série ") +
                                     s.numSerie + u'\r' + QString::fromUtf8(x.what()));
        }
    }
    e.campo(QStringLiteral("BtSerie")).habilitado = false;
    e.campo(QStringLiteral("BtTrocaSer")).habilitado = false;
}

void PGravaItemEstoque(db::Conexao &conexao, EntradaProdutos &e, const LinhaItemEntrada &l,
                       bool movimentaEstoque, EstadoGravacaoItem &estado, const PortasGravacao &portas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaItemEstoque"));
    const OperacaoEntrada &op = operacaoDe(e);
    const ChaveEntrada k = FChaveEntrada(e);
    const ItemEmEstoque c = FConverteItemEntrada(conexao, l);
    const QString letra = letraEstoque(estado.operacaoEstoque);
    const bool log = shell::FUsarLog(conexao);
    std::optional<Decimal> custoConsignacao;
    if (operacaoDeConsignacao(op)) {
        if (!portas.consignacao)
            throw shell::ErroNegocio(kMsgConsignacaoNaoInstalada);
        custoConsignacao = portas.consignacao->PGravaConsignacaoItem(conexao, e.sessao(), e, k, c.codProd,
                                                                     l.codGrade, c.quantidade);
    }
    if (op.sim("ATUALEST") && movimentaEstoque) {
        if (e.parametros().controleSerie)
            PGravaSeriesItem(conexao, e, c.codProd);
        PGravaCamposNfEntrI(conexao, e, l, c);
        const auto produto = FMontaSqlProd(conexao, c.codProd);
        const QString grade = produto && produto->inteiro(u"GRADE") == 2 ? GRADE_PADRAO : l.codGrade;
        Decimal custo;
        if (custoConsignacao)
            custo = *custoConsignacao;
        else if (e.campo(QStringLiteral("PrecoCusto")).habilitado)
            custo = shell::FValorDigitado(e.texto(QStringLiteral("PrecoCusto")));
        else
            custo = FCustoEntradaItem(conexao, e, c.codProd, grade, portas);
        shell::MovimentoEstoque m = FMovimentoItem(e, c.codProd, grade);
        m.quantidade = FQuantidadeEstoquePelaOC(conexao, e, c.codProd, l.codGrade, c.quantidade);
        m.precoCusto = custo;
        m.precoEntrada = c.preco;
        // The old row of an altered item was deleted by its reversal: the new one is always an inclusion.
        shell::gravaMvGeral(conexao, e.sessao(), m,
                            letra == QLatin1String("I") ? kMsgInclusaoMvGeralCancelada
                                                        : kMsgAlteracaoMvGeralCancelada);
        m.operacao = letra;
        auditaRazao(conexao, e, m, log);
    } else {
        PGravaCamposNfEntrI(conexao, e, l, c);
    }
    auditaItem(conexao, e, k, c.codProd, l.codGrade, letra, log);
    PEstatisticaProd(conexao, e.parametros().gravaCusto, e.texto(QStringLiteral("CodOper")), c.codProd,
                     produtos::UltimaEntradaProduto{QDate::fromString(dataEntrada(e), kFormatoData),
                                                    l.quantidade, l.preco - l.desconto, k.codFornec,
                                                    k.numeroNf});
}

void PDesfazItem(db::Conexao &conexao, EntradaProdutos &e, const db::Linha &armazenada, bool movimentaSeries,
                 EstadoGravacaoItem &estado, const PortasGravacao &portas)
{
    shell::exigeTransacao(conexao, QStringLiteral("PDesfazItem"));
    const OperacaoEntrada &op = operacaoDe(e);
    const ChaveEntrada k = FChaveEntrada(e);
    const bool log = shell::FUsarLog(conexao);
    const QString codProd = armazenada.texto(u"CODPROD").trimmed();
    const QString gradeItem = armazenada.texto(u"CODGRADE").trimmed();
    const ItemEmEstoque c =
        FConverteItemEntrada(conexao, {codProd, gradeItem, armazenada.texto(u"UNIDADEENT").trimmed(),
                                       armazenada.decimal(u"QUANTIDADE"), armazenada.decimal(u"PRECONF"),
                                       armazenada.decimal(u"DESCVLR"), armazenada.decimal(u"FATORCONVERSAO"),
                                       armazenada.texto(u"FATCONV_OPERACAO").trimmed()});
    const bool alterando = estado.operacaoEstoque == ModoTela::Alteracao;

    if (e.parametros().controleSerie && movimentaSeries) {
        // A serial the entry brought in that moved on (sold) or was deactivated keeps the item.
        if (FSeriesLiberadas(conexao, true, QStringLiteral("E"), k.codEmpresa, k.numeroNf, k.codFornec,
                             codProd))
            throw shell::ErroNegocio(
                QStringLiteral("Produto: ") + codProd +
                (alterando ? QStringLiteral(" não pode ser alterado, pois possui movimentos de venda ou nºs "
                                            "de série desativados.")
                           : QStringLiteral(
                                 " não pode ser excluído, pois possui movimentos de venda ou nºs de série "
                                 "desativados.")));
        PExcluiSeriesEntrada(conexao, true, k.codEmpresa, k.numeroNf, k.codFornec, codProd);
    }
    const bool lotes = estado.conferirLotes && e.parametros().controleLote;
    if (lotes && series(portas).FExisteLoteBaixado(conexao, k, codProd))
        throw shell::ErroNegocio(kMsgLotesMovimentados);
    if (operacaoDeConsignacao(op)) {
        if (!portas.consignacao)
            throw shell::ErroNegocio(kMsgConsignacaoNaoInstalada);
        // The movement of this product and grade, not the document's first one.
        const bool semLinha = estado.semCompProd.contains(FChaveCompProd(k.codEmpresa, codProd, gradeItem));
        for (shell::Aviso &a : portas.consignacao->PDesfazConsignacaoItem(conexao, e.sessao(), op, k, codProd,
                                                                          gradeItem, c.quantidade, semLinha))
            estado.avisos.push_back(std::move(a));
    }
    const QString numeroOc = e.texto(QStringLiteral("NumeroOc"));
    if (!numeroOc.isEmpty())
        conexao.executar(QStringLiteral("UPDATE OCCABEC SET FECHADO = 'N' WHERE NUMEROOC = :O"),
                         {{QStringLiteral("O"), numeroOc}});

    if (op.sim("ATUALEST")) {
        const auto produto = FMontaSqlProd(conexao, codProd);
        const QString grade = produto && produto->inteiro(u"GRADE") == 2 ? GRADE_PADRAO : gradeItem;
        const bool servicoSemSerie = produto && produto->texto(u"TIPOPROD").trimmed() == QLatin1String("S") &&
                                     produto->texto(u"CONTROLESERIE").trimmed() != QLatin1String("S");
        // The ledger row goes whenever the item moved stock, an alteration too: the new rows are written
        // again, so a grade left out of the alteration leaves no stock behind.
        if (!codProd.startsWith(u'P') && !servicoSemSerie) {
            shell::MovimentoEstoque m = FMovimentoItem(e, codProd, grade);
            m.quantidade = FQuantidadeEstoquePelaOC(conexao, e, codProd, gradeItem, c.quantidade);
            m.operacao = QStringLiteral("E");
            if (FLocalizaMvGeral(conexao, {m.codEmpresa, m.tipoAgente, m.tipoMov, m.dtMovimento, m.codGrade,
                                           m.codProd, m.documento, m.codigoAgente})) {
                shell::gravaMvGeral(
                    conexao, e.sessao(), m,
                    QStringLiteral("A exclusão do produto \"") + codProd +
                        QStringLiteral("\" foi cancelada, pois não foi possível excluir o registro "
                                       "do mesmo no arquivo MvGeral."));
                auditaRazao(conexao, e, m, log);
            } else {
                estado.avisos.push_back(
                    {shell::TipoMensagem::Aviso,
                     QStringLiteral(
                         "Atenção: Ao excluir, não foi encontrado o registro na MvGeral \rpara a NF. ") +
                         k.numeroNf + QStringLiteral(", Fornecedor ") + k.codFornec + QStringLiteral(".") +
                         QStringLiteral("\rDúvidas, chamar suporte!.")});
            }
        }
        if (estado.retornaCusto) {
            const bool todasGrades = shell::FParametroSim(conexao, "PARANF", "ATUALIZATODASGRADES");
            const auto linhas = FLocalizaCompProd(conexao, codProd, k.codEmpresa, grade, todasGrades);
            if (!linhas.vazio()) {
                const bool todasFiliais = shell::FParametroSim(conexao, "PARAFAT", "PRECOCUSTOINT");
                const auto anterior =
                    custoAnterior(conexao, k, codProd, grade, QDate::fromString(dataEntrada(e), kFormatoData),
                                  todasFiliais);
                if (!anterior) {
                    estado.semCustoAnterior += QStringLiteral(" Cód.: ") + codProd +
                                               QStringLiteral(" | Grade.: ") + grade + QStringLiteral("; ");
                } else if (todasFiliais) {
                    PCustoAntFiliais(conexao, codProd, grade, *anterior);
                } else {
                    for (const auto &cp : linhas)
                        conexao.executar(
                            QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :C WHERE CODPROD = :P AND "
                                           "CODGRADE = :G AND CODEMPRESA = :E"),
                            {{QStringLiteral("C"), *anterior},
                             {QStringLiteral("P"), codProd},
                             {QStringLiteral("G"), cp.texto(u"CODGRADE")},
                             {QStringLiteral("E"), cp.texto(u"CODEMPRESA")}});
                }
                if (shell::FParametroSim(conexao, "PARAFAT", "CALCTXLUCRO"))
                    produtos::PRecalculaMargens(conexao, codProd, anterior.value_or(Decimal()));
            }
        }
    }
    auditaItem(conexao, e, k, codProd, gradeItem, QStringLiteral("E"), log);
    if (lotes)
        series(portas).PExcluiLotes(conexao, k, codProd);
    conexao.consultarComPresentes(QStringLiteral("DELETE FROM NFENTRI") + kOndeItem,
                                  chaveItem(k, codProd, gradeItem));
}

void FGravaItem(db::Conexao &conexao, EntradaProdutos &e, const LinhaItemEntrada &l, bool movimentaSeries,
                bool movimentaEstoque, EstadoGravacaoItem &estado, const PortasGravacao &portas,
                const db::Linha *armazenada)
{
    if (e.modoItem == ModoTela::Exclusao) {
        if (!armazenada)
            throw db::ErroUso(QStringLiteral("FGravaItem: a reversal needs the stored row"));
        PDesfazItem(conexao, e, *armazenada, movimentaSeries, estado, portas);
        return;
    }
    // Under stock by the order the invoice's quantity is still the item's: only the ledger moves the
    // ordered one (FQuantidadeEstoquePelaOC, in PGravaItemEstoque and PDesfazItem).
    PGravaItemEstoque(conexao, e, l, movimentaEstoque, estado, portas);
}

} // namespace compras
