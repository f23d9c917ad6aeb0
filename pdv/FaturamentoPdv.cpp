#include "FaturamentoPdv.h"

#include "CaixaPdv.h"
#include "MensagensPdv.h"
#include "PedidoBalcao.h"
#include "SqlPdv.h"

#include "orders/Pedidos.h"
#include "registers/AcessoCadastros.h"
#include "registers/CondicaoPagamentoDAO.h"
#include "shell/db/ConsultasDocumentos.h"
#include "shell/db/SemContagem.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

namespace pdv {

namespace {

const QString kFaturamentoErro = QStringLiteral("Erro ao tentar realizar o faturamento automático:\r");

QString filialAtual(const shell::Sessao &s)
{
    return shell::FZeroEsquerda(s.CodEmpresaAtual.trimmed(), 2);
}

bool prazoAVista(const QString &prazo)
{
    return prazo.trimmed() == u"000";
}

QString dataTexto(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<shell::CampoIntegracao> campos(const db::Linha &l)
{
    std::vector<shell::CampoIntegracao> v;
    for (int i = 0; i < l.quantidade(); ++i)
        v.push_back({l.valor(i), false});
    return v;
}

// PPreencheCondicao.
cadastros::TCondicaoPagamento condicaoDoPedido(const shell::Sessao &sessao, const ParametrosFaturamentoPdv &p,
                                               const FaturamentoAutomatico &f)
{
    if (p.tpDocPdvn.isEmpty())
        throw shell::ErroNegocio(QStringLiteral(
            "Não foi configurado um tipo de documento para o faturamento de Contas a Receber do PDV!"));
    return FCondicaoPedidoPdv(sessao, {.tipoDocto = p.tpDocPdvn,
                                       .codCliente = f.codCliente,
                                       .codPrazo = f.codPrazo,
                                       .contaCxa = {},
                                       .codOper = f.codOper,
                                       .codVendedor = f.codVendedor,
                                       .codPedido = f.codPedido,
                                       .codPedidoCampo = f.codPedidoCampo,
                                       .historico = QStringLiteral("Ref. a PDV "),
                                       .dataReceber = f.dataReceber,
                                       .valor = f.totalPedido - f.descontoTroca,
                                       .parcelas = f.parcelas});
}

QString formatoValor(const Decimal &v)
{
    return shell::formataMascara(QStringLiteral("###,###,##0.00"), v);
}

// PGeraReceberAutomatico.
void geraReceber(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                 const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f)
{
    cadastros::TCondicaoPagamento c = condicaoDoPedido(sessao, p, f);
    cadastros::TCondicaoPagamentoDAO dao(escopo.conexao());
    dao.PGeraContasReceber(c, 0);
    if (p.integraReceber)
        PIntegraReceber(escopo, c.CodEmpresa(), kTipoPedidoPdv + f.codPedido);
}

bool operacaoGeraReceber(db::Conexao &c, const QString &codOper)
{
    const auto oper = cadastros::FOperacaoCadastrada(c, codOper);
    return oper && oper->geraRec.toUpper() == u"S";
}

void faturaPedido(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                  const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f)
{
    db::Conexao &c = escopo.conexao();
    const QString prazo = f.codPrazo.trimmed();
    // An empty term would bill the total on credit with no title nor cash entry to collect it.
    if (prazo.isEmpty())
        throw ErroMensagemPronta(kMsgFaturamentoSemPrazo);
    // Without its operation the sale would be billed with no cash entry and no word of it.
    if (!cadastros::FOperacaoCadastrada(c, f.codOper))
        throw ErroMensagemPronta(kMsgOperacaoVendaNaoCadastrada);
    const QString filial = filialAtual(sessao);
    const Decimal liquido = f.totalPedido - f.descontoTroca;

    EncerramentoPdv e;
    e.codEmpresa = filial;
    e.tipoPedido = kTipoPedidoPdv;
    e.codPedido = f.codPedido;
    e.dtMovimento = f.dataPedido.isValid() ? f.dataPedido : sessao.dataMovimento();
    e.codVendedor = f.codVendedor;
    e.observacao = QStringLiteral("Liquidação automática");
    e.codCliente = f.codCliente;
    e.codPrazo = prazo;
    const bool aPrazo = !prazoAVista(prazo) || p.liquidarDocAVistaRec != u"2";
    if (aPrazo)
        e.vlrReceber = liquido;
    else
        e.vlrDinheiro = liquido;
    e.vlrDesconto = f.totalInicial - f.totalPedido;
    if (e.vlrDesconto.negativo()) {
        e.vlrAcrescimo = e.vlrDesconto.abs();
        e.vlrDesconto = Decimal();
    }
    PGravaEnceFat(escopo, e);

    const bool geraRec = operacaoGeraReceber(c, f.codOper);
    if (geraRec && !(prazoAVista(prazo) && p.liquidarDocAVistaRec == u"2") && !f.consumoProprio) {
        if (const QString m = FValidaParcelaMinima(c, sessao, p, f); !m.isEmpty())
            throw ErroMensagemPronta(m);
        if (f.codCliente.trimmed().toLongLong() == 0) {
            const QString pergunta =
                QStringLiteral(
                    "Você confirma o faturamento e a geração do contas a receber \rpara o cliente '") +
                f.codCliente + QStringLiteral("'?");
            if (!f.respostas.pergunta(pergunta))
                throw shell::ErroNegocio(
                    QStringLiteral("Você optou por não gerar Contas a Receber.\rO pedido '") +
                    f.codPedidoCampo + QStringLiteral("' não foi faturado."));
        }
        geraReceber(escopo, sessao, p, f);
    }

    if (prazoAVista(prazo) || p.varianteCaixa) {
        LancamentoCaixaPdv l;
        l.tipo = QStringLiteral("C");
        l.valor = f.totalPedido;
        l.codPedido = f.codPedidoCampo;
        l.dataPedido = f.dataPedido.isValid() ? f.dataPedido : sessao.dataMovimento();
        l.nomeCliente = f.nomeCliente;
        l.codOper = f.codOper;
        PGeraCxa(escopo, sessao, l, f.respostas);
    }

    pedidos::PAltera(
        escopo, pedidos::Tabela::Cabecalho, {filial, kTipoPedidoPdv, f.codPedido},
        {{QStringLiteral("FATURADO"), QStringLiteral("S")},
         {QStringLiteral("DATAFATURA"), p.varianteCaixa ? sessao.dataMovimento() : e.dtMovimento}});
}

} // namespace

cadastros::TCondicaoPagamento FCondicaoPedidoPdv(const shell::Sessao &sessao, const CondicaoPedidoPdv &d)
{
    cadastros::TCondicaoPagamento c;
    c.PAtribuiTipoDocto(d.tipoDocto);
    c.PAtribuiTipoVinculo(cadastros::VinculoNenhum);
    c.PAtribuiCodEmpresa(filialAtual(sessao));
    c.PAtribuiCodCliente(d.codCliente);
    c.PAtribuiDtMovimento(sessao.dataMovimento());
    c.PAtribuiUsuario(sessao.UsuarioAtual);
    c.PAtribuiSistema(sessao.CodSistema);
    c.PAtribuiTipoPedido(kTipoPedidoPdv);
    c.PAtribuiCodDocto(kTipoPedidoPdv + d.codPedido);
    c.PAtribuiCodPedido(d.codPedido);
    c.PAtribuiCodPrazo(d.codPrazo.trimmed());
    c.PAtribuiCodOper(d.codOper);
    c.PAtribuiHistorico(d.historico + d.codPedidoCampo + QStringLiteral(" do dia ") + sessao.DataMovAtual);
    c.PAtribuiCodVendedor(d.codVendedor);
    c.PAtribuiDtEmissao(d.dataReceber.isValid() ? d.dataReceber : sessao.dataMovimento());
    c.PAtribuiContaCxa(d.contaCxa);
    c.PAtribuiValor(d.valor);
    if (c.FSemCodPrazo())
        for (const ParcelaDigitada &p : d.parcelas)
            if (!p.valor.zero() && p.vencimento.isValid()) {
                cadastros::TParcelas t;
                t.Dt_Vencimento = p.vencimento;
                t.Valor = p.valor;
                c.Parcelas().Add(t);
            }
    return c;
}

ParametrosFaturamentoPdv FCarregaParametrosFaturamento(db::Conexao &conexao, const shell::Sessao &sessao)
{
    ParametrosFaturamentoPdv p;
    p.faturarNoF11 = shell::FParametroSim(conexao, "PARAFAT", "FATURARPDVNOF11");
    p.naoInsereFrete = shell::FParametroSim(conexao, "PARAFAT", "NAOINSEREFRETE");
    p.aceitarRepetidos = shell::FParametroSim(conexao, "PARAFAT", "ACEITARPRODUTOSREPETIDOS");
    p.tpDocPdvn = shell::FValorParametro(conexao, "PARAFAT", "TPDOCPDVN");
    p.liquidarDocAVistaRec = shell::FValorParametro(conexao, "PARACAD", "LIQUIDARDOCAVISTAREC") == u"2"
                                 ? QStringLiteral("2")
                                 : QStringLiteral("S");
    p.checaTotaisFinal =
        shell::FExisteCampo(conexao, QStringLiteral("PARACAD"), QStringLiteral("CHECATOTAISFINALPDV")) &&
        shell::FParametroSim(conexao, "PARACAD", "CHECATOTAISFINALPDV");
    try {
        const db::Resultado r = conexao.consultarLembrando(
            QStringLiteral("SELECT VALORMINIMOPARCELA FROM PARAMPDV WHERE CODEMPRESA = :F"),
            {{QStringLiteral("F"), filialAtual(sessao)}}, {QStringLiteral("PARAMPDV")});
        if (!r.vazio())
            p.valorMinimoParcela = r.primeira().decimal(u"VALORMINIMOPARCELA");
    } catch (const db::ErroBanco &) {
        // An older base without the column: no minimum.
    }
    p.varianteCaixa = sessao.variante(kVarianteFaturamentoAutomaticoCaixa);
    p.integraReceber =
        sessao.UsarIntegracao &&
        shell::FExisteCampo(conexao, QStringLiteral("PARAINT"), QStringLiteral("IMPRECEBER")) &&
        shell::FParametroSim(conexao, "PARAINT", "IMPRECEBER");
    return p;
}

namespace {

struct ColunasEnceFat
{
    QStringList colunas;
    std::vector<std::pair<QString, db::Valor>> valores;
};

ColunasEnceFat colunasEnceFat(const EncerramentoPdv &e)
{
    QStringList colunas{
        QStringLiteral("CODCLIENTE"),  QStringLiteral("DT_MOVIMENTO"),   QStringLiteral("CODVENDEDOR"),
        QStringLiteral("VLRCHEQUE"),   QStringLiteral("VLRCHPREDATADO"), QStringLiteral("VLRCONVENIO"),
        QStringLiteral("VLRDINHEIRO"), QStringLiteral("VLRRECEBER"),     QStringLiteral("VLRCARTAO"),
        QStringLiteral("VLRTROCO"),    QStringLiteral("VLRDESCONTO"),    QStringLiteral("VLRACRESCIMO"),
        QStringLiteral("VLRFINANC"),   QStringLiteral("VLRFINLIQ"),      QStringLiteral("OBSERVACAO"),
        QStringLiteral("CODPRAZO")};
    std::vector<std::pair<QString, db::Valor>> p{
        {QStringLiteral("CODCLIENTE"), e.codCliente},
        {QStringLiteral("DT_MOVIMENTO"), e.dtMovimento.isValid() ? db::Valor(e.dtMovimento) : db::Nulo},
        {QStringLiteral("CODVENDEDOR"), e.codVendedor},
        {QStringLiteral("VLRCHEQUE"), e.vlrCheque},
        {QStringLiteral("VLRCHPREDATADO"), e.vlrChPredatado},
        {QStringLiteral("VLRCONVENIO"), e.vlrConvenio},
        {QStringLiteral("VLRDINHEIRO"), e.vlrDinheiro},
        {QStringLiteral("VLRRECEBER"), e.vlrReceber},
        {QStringLiteral("VLRCARTAO"), e.vlrCartao},
        {QStringLiteral("VLRTROCO"), e.vlrTroco},
        {QStringLiteral("VLRDESCONTO"), e.vlrDesconto},
        {QStringLiteral("VLRACRESCIMO"), e.vlrAcrescimo},
        {QStringLiteral("VLRFINANC"), e.vlrFinanc},
        {QStringLiteral("VLRFINLIQ"), e.vlrFinLiq},
        {QStringLiteral("OBSERVACAO"), e.observacao},
        {QStringLiteral("CODPRAZO"), e.codPrazo}};
    if (e.convenio) {
        colunas << QStringLiteral("CONVENIO") << QStringLiteral("MATRICULA") << QStringLiteral("CONVENIADO");
        p.push_back({QStringLiteral("CONVENIO"), e.convenio->convenio});
        p.push_back({QStringLiteral("MATRICULA"), e.convenio->matricula});
        p.push_back({QStringLiteral("CONVENIADO"), e.convenio->conveniado});
    }
    return {colunas, p};
}

} // namespace

void PGravaEnceFat(const db::EscopoTransacao &escopo, const EncerramentoPdv &e)
{
    db::Conexao &c = escopo.conexao();
    const db::Resultado existe = shell::FAbreEncefat(c, e.codEmpresa, e.tipoPedido, e.codPedido, {});
    auto [colunas, p] = colunasEnceFat(e);
    p.push_back({QStringLiteral("PF"), e.codEmpresa});
    p.push_back({QStringLiteral("PT"), e.tipoPedido});
    p.push_back({QStringLiteral("PP"), e.codPedido});
    // The column names are this function's own; only the values are bound.
    QString sql;
    if (existe.vazio()) {
        QStringList marcas;
        for (const QString &k : colunas)
            marcas << u':' + k;
        sql = QStringLiteral(
                  "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, %1) VALUES (:PF, :PT, :PP, %2)")
                  .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    } else {
        QStringList sets;
        for (const QString &k : colunas)
            sets << k + QStringLiteral(" = :") + k;
        sql = QStringLiteral(
                  "UPDATE ENCEFAT SET %1 WHERE CODEMPRESA = :PF AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP")
                  .arg(sets.join(QStringLiteral(", ")));
    }
    rodaSql(c, sql, p);
}

void PGravaEnceFatComPosto(const db::EscopoTransacao &escopo, const EncerramentoPdv &e, const TurnoPdv &turno,
                           const std::optional<QDate> &faturaEm)
{
    auto [colunas, p] = colunasEnceFat(e);
    colunas << QStringLiteral("CONTROLE") << QStringLiteral("TURNO");
    p.push_back({QStringLiteral("CONTROLE"), turno.controle});
    p.push_back({QStringLiteral("TURNO"), turno.turno});
    // Inputs typed by their columns: a value too long for one fails as the plain statements do.
    std::vector<std::pair<QString, QString>> tipos{
        {QStringLiteral("PF"), QStringLiteral("ENCEFAT.CODEMPRESA")},
        {QStringLiteral("PT"), QStringLiteral("ENCEFAT.TIPOPEDIDO")},
        {QStringLiteral("PP"), QStringLiteral("ENCEFAT.CODPEDIDO")}};
    QStringList marcas, sets;
    for (const QString &k : colunas) {
        tipos.emplace_back(k, QStringLiteral("ENCEFAT.") + k);
        marcas << u':' + k;
        sets << k + QStringLiteral(" = :") + k;
    }
    p.push_back({QStringLiteral("PF"), e.codEmpresa});
    p.push_back({QStringLiteral("PT"), e.tipoPedido});
    p.push_back({QStringLiteral("PP"), e.codPedido});
    // The order's shift and its closing row in one round trip. The column names are this
    // function's own; only the values are bound.
    pedidos::Lote lote;
    pedidos::Colunas doPedido{{QStringLiteral("CONTROLE"), turno.controle},
                              {QStringLiteral("TURNO"), turno.turno}};
    if (faturaEm) {
        doPedido.push_back({QStringLiteral("FATURADO"), QStringLiteral("S")});
        doPedido.push_back({QStringLiteral("DATAFATURA"), *faturaEm});
    }
    lote.junta(
        pedidos::FAlteracao(pedidos::Tabela::Cabecalho, {e.codEmpresa, e.tipoPedido, e.codPedido}, doPedido));
    lote.juntaTrecho(
        QStringLiteral(
            "IF (EXISTS (SELECT 1 FROM ENCEFAT WHERE CODEMPRESA = :PF AND TIPOPEDIDO = :PT AND CODPEDIDO "
            "= :PP)) THEN\n"
            "    UPDATE ENCEFAT SET %1 WHERE CODEMPRESA = :PF AND TIPOPEDIDO = :PT AND CODPEDIDO = :PP;\n"
            "  ELSE\n"
            "    INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, %2) VALUES (:PF, :PT, :PP, %3)")
            .arg(sets.join(QStringLiteral(", ")), colunas.join(QStringLiteral(", ")),
                 marcas.join(QStringLiteral(", "))),
        std::move(p), std::move(tipos));
    lote.envia(escopo);
}

void PFaturamentoAutomatico(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                            const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f)
{
    try {
        faturaPedido(escopo, sessao, p, f);
    } catch (const ErroMensagemPronta &) {
        throw;
    } catch (const shell::ErroPergunta &) {
        throw;
    } catch (const shell::ErroNegocio &e) {
        throw shell::ErroNegocio(kFaturamentoErro + e.texto());
    } catch (const db::ErroDeadlock &) {
        throw; // the save runs again
    } catch (const db::ErroBanco &e) {
        throw shell::ErroNegocio(kFaturamentoErro + e.mensagem());
    }
}

QString FValidaParcelaMinima(db::Conexao &conexao, const shell::Sessao &sessao,
                             const ParametrosFaturamentoPdv &p, const FaturamentoAutomatico &f)
{
    const Decimal minimo = p.valorMinimoParcela;
    if (minimo <= Decimal())
        return {};
    cadastros::TCondicaoPagamento c = condicaoDoPedido(sessao, p, f);
    if (!c.FSemCodPrazo()) {
        cadastros::TCondicaoPagamentoDAO dao(conexao);
        dao.FPreparaCondicao(c);
    }
    for (const cadastros::TParcelas &t : c.Parcelas()) {
        if (p.liquidarDocAVistaRec == u"2" && t.Dt_Vencimento == c.Dt_Emissao())
            continue;
        if (t.Valor < minimo)
            return QStringLiteral(
                       "O sistema está configurado para não aceitar parcelas com valor inferior a ") +
                   formatoValor(minimo) + QStringLiteral(".") + QStringLiteral("\r") +
                   QStringLiteral("Parcela encontrada com valor inferior:") + QStringLiteral("\r") +
                   QStringLiteral("- Vencimento : ") + dataTexto(t.Dt_Vencimento) + QStringLiteral(";") +
                   QStringLiteral("\r") + QStringLiteral("- Valor : ") + formatoValor(t.Valor) +
                   QStringLiteral(";");
    }
    return {};
}

void PIntegraReceber(const db::EscopoTransacao &escopo, const QString &codEmpresa, const QString &numDocOrig)
{
    db::Conexao &c = escopo.conexao();
    const db::Resultado docs = shell::FAbreDocuRec(c, codEmpresa, {}, {}, {}, {}, {}, numDocOrig);
    for (const db::Linha &d : docs) {
        const QString cliente = d.texto(u"CODCLIENTE"), tipo = d.texto(u"TIPODOCTO"),
                      doc = d.texto(u"CODDOCTO");
        for (const db::Linha &m : shell::FAbreMoviRec(c, codEmpresa, cliente, tipo, doc, {})) {
            const QString chave =
                QStringList{codEmpresa, tipo, doc, cliente, m.texto(u"TIPOMOV"), m.texto(u"NUMORD")}.join(
                    u';') +
                u';';
            shell::PGravaMvInteg(c, QStringLiteral("MOVIREC"), chave, QStringLiteral("I"), campos(m),
                                 QStringLiteral("MOVIREC"));
        }
        const QString chave = QStringList{codEmpresa, cliente, tipo, doc}.join(u';') + u';';
        shell::PGravaMvInteg(c, QStringLiteral("DOCUREC"), chave, QStringLiteral("I"), campos(d),
                             QStringLiteral("DOCUREC"));
    }
}

void PGravaDadosPosto(const db::EscopoTransacao &escopo, const QString &tabela, const QString &codEmpresa,
                      const QString &codPedido, const QString &tipoPedido, const TurnoPdv &turno)
{
    // The table's name comes from the callers' fixed two, never from outside.
    const QString t = tabela.toUpper();
    if (t != u"PEDIDOC" && t != u"ENCEFAT")
        throw db::ErroUso(QStringLiteral("PGravaDadosPosto: tabela inválida ") + tabela);
    db::executarSemContagem(
        escopo.conexao(),
        QStringLiteral("UPDATE ") + t +
            QStringLiteral(" SET CONTROLE = :PCONTROLE, TURNO = :PTURNO WHERE CODEMPRESA = "
                           ":PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                           ":PCODPEDIDO"),
        {{QStringLiteral("PCONTROLE"), turno.controle},
         {QStringLiteral("PTURNO"), turno.turno},
         {QStringLiteral("PCODEMPRESA"), codEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), tipoPedido},
         {QStringLiteral("PCODPEDIDO"), codPedido}});
}

QString FConfereTotaisGravados(const TotaisGravados &t, bool aceitarRepetidos)
{
    if ((t.esperado - t.pago).abs() <= Decimal::doTexto(u"0.10"))
        return {};
    QString m = QStringLiteral("Total do pedido (%1) não confere com o total pago (%2)!")
                    .arg(t.esperado.texto(2, u','), t.pago.texto(2, u','));
    if (aceitarRepetidos)
        m += QStringLiteral("\rVerifique se existe produtos repetidos com preços diferentes.");
    return m;
}

const GravadoPedido &LidosGravacao::le(db::Conexao &c, const QString &codEmpresa, const QString &tipoPedido,
                                       const QString &codPedido)
{
    const QString empresa = shell::FZeroEsquerda(codEmpresa, 2);
    const QString chave = empresa + u'|' + tipoPedido + u'|' + codPedido;
    if (m_lido && m_lido->first == chave)
        return m_lido->second;
    const db::Resultado r = c.consultarComPresentes(
        QStringLiteral(
            "SELECT P.CODPEDIDO AS PEDIDO, P.CODCLIENTE, P.TIPOPEDIDO, P.CODPEDIDOTROCA, P.TOTALPEDIDO, "
            "P.FRETE, "
            "P.DESCONTOTROCA, P.DESCCREDITO, P.DESCPERCTROCA, E.CODPEDIDO AS ENCERRAMENTO, E.VLRCHEQUE, "
            "E.VLRCHPREDATADO, E.VLRCONVENIO, E.VLRDINHEIRO, E.VLRRECEBER, E.VLRCARTAO, E.VLRFINANC, "
            "E.VLRTROCO, (SELECT COALESCE(SUM(C.VLRCHEQUE), 0) FROM PRETERC C WHERE C.CODEMPRESA = :PF AND "
            "C.NUMDOCORIG = :PN) AS CHEQUES, (SELECT COALESCE(SUM(D.VALORDOCTO), 0) FROM DOCUREC D WHERE "
            "D.CODEMPRESA = :PF AND D.CODCLIENTE = P.CODCLIENTE AND D.NUMDOCORIG = P.TIPOPEDIDO || "
            "P.CODPEDIDO) AS RECEBER FROM RDB$DATABASE "
            "LEFT JOIN PEDIDOC P ON P.CODEMPRESA = :PF AND P.TIPOPEDIDO = :PT AND P.CODPEDIDO = :PP "
            "LEFT JOIN ENCEFAT E ON E.CODEMPRESA = :PF AND E.TIPOPEDIDO = :PT AND E.CODPEDIDO = :PP"),
        {{QStringLiteral("PF"), empresa},
         {QStringLiteral("PT"), tipoPedido},
         {QStringLiteral("PP"), codPedido},
         {QStringLiteral("PN"), tipoPedido + codPedido}});
    const db::Linha &l = r.primeira();
    GravadoPedido g;
    g.existe = !l.nulo(u"PEDIDO");
    g.codCliente = l.texto(u"CODCLIENTE");
    g.tipoPedido = l.texto(u"TIPOPEDIDO");
    g.codPedido = l.texto(u"PEDIDO");
    g.codPedidoTroca = l.texto(u"CODPEDIDOTROCA");
    g.totalPedido = l.decimal(u"TOTALPEDIDO");
    g.frete = l.decimal(u"FRETE");
    g.descontoTroca = l.decimal(u"DESCONTOTROCA");
    g.descCredito = l.decimal(u"DESCCREDITO");
    g.descPercTroca = l.valor(u"DESCPERCTROCA");
    g.comEncerramento = !l.nulo(u"ENCERRAMENTO");
    g.vlrCheque = l.decimal(u"VLRCHEQUE");
    g.vlrChPreDatado = l.decimal(u"VLRCHPREDATADO");
    g.vlrConvenio = l.decimal(u"VLRCONVENIO");
    g.vlrDinheiro = l.decimal(u"VLRDINHEIRO");
    g.vlrReceber = l.decimal(u"VLRRECEBER");
    g.vlrCartao = l.decimal(u"VLRCARTAO");
    g.vlrFinanc = l.decimal(u"VLRFINANC");
    g.vlrTroco = l.decimal(u"VLRTROCO");
    g.chequesGravados = l.decimal(u"CHEQUES");
    g.receberGravado = l.decimal(u"RECEBER");
    m_lido.emplace(chave, std::move(g));
    return m_lido->second;
}

void PChecaGravacao(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                    const ParametrosFaturamentoPdv &p, const QString &codPedido,
                    const QString &codPedidoCampo, const Decimal &taxaAumento, const Decimal &ajustePago,
                    LidosGravacao *lidos)
{
    db::Conexao &c = escopo.conexao();
    LidosGravacao proprios;
    LidosGravacao &l = lidos ? *lidos : proprios;
    const GravadoPedido &g = l.le(c, filialAtual(sessao), kTipoPedidoPdv, codPedido);
    if (!g.existe)
        throw shell::ErroNegocio(
            QStringLiteral("Checagem de gravação: Não foi possível encontrar o pedido ") + codPedidoCampo +
            QStringLiteral("!"));
    if (!g.comEncerramento)
        throw shell::ErroNegocio(
            QStringLiteral("Checagem de gravação: Não foi possível encontrar o encerramento do pedido ") +
            codPedidoCampo + QStringLiteral("!"));
    TotaisGravados t;
    t.pago = g.vlrCheque + g.vlrChPreDatado + g.vlrConvenio + g.vlrDinheiro + g.vlrReceber + g.vlrCartao +
             g.vlrFinanc - g.vlrTroco + g.descCredito + ajustePago;
    const Decimal total = g.totalPedido, frete = g.frete, troca = g.descontoTroca;
    t.esperado =
        p.naoInsereFrete ? total - troca : total + frete + frete * taxaAumento / Decimal(100) - troca;
    if (const QString m = FConfereTotaisGravados(t, p.aceitarRepetidos); !m.isEmpty())
        throw shell::ErroNegocio(m);
}

} // namespace pdv
