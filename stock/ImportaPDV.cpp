#include "stock/ImportaPDV.h"

#include "shell/db/Conexao.h"
#include "shell/estoque/PedidoCupom.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "stock/ContextoPedido.h"

#include <algorithm>

namespace estoque {

using shell::FZeroEsquerda;

namespace {

const QString kTituloPedido = QStringLiteral("Importação de Pedido");
const QString kTituloCupom = QStringLiteral("Importa Cupom Fiscal");

QString parametro(db::Conexao &c, const QString &sql)
{
    const auto r = c.consultar(sql);
    return r.vazio() ? QString() : db::paraTexto(r.primeira().valor(0)).trimmed();
}

// The orders of a branch with what the checks read; an order on an invoice that stands is never one.
const QString kPedidos = QStringLiteral(
    "SELECT P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.FATURADO, P.CODCLIENTE, C.NOME AS NOMECLIENTE, "
    "P.DATAPEDIDO, "
    "P.TOTALPEDIDO, P.STATUSPEDIDO, P.MAQUINA, P.NUMCUPOM, COALESCE(P.VEZESIMPRESSO, 0) AS VEZESIMPRESSO, "
    "O.ATUALEST FROM PEDIDOC P LEFT JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE "
    "LEFT JOIN CDOPERC O ON O.CODOPER = P.CODOPER "
    "WHERE P.CODEMPRESA = :PEMPRESA AND COALESCE(P.FATURADO, '') <> 'X' "
    "AND (CAST(:PTIPO AS VARCHAR(2)) = '' OR P.TIPOPEDIDO = :PTIPO) "
    "AND (CAST(:PNUMERO AS VARCHAR(8)) = '' OR P.CODPEDIDO = :PNUMERO) "
    "AND NOT EXISTS (SELECT 1 FROM NFEPEDI N INNER JOIN NFSAIDC F ON F.CODEMPRESA = N.CODEMPRESA AND F.NUMNF "
    "= "
    "N.NUMNF AND F.SERIE = N.SERIE WHERE N.CODEMPRESAPEDIDO = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO "
    "AND "
    "N.CODPEDIDO = P.CODPEDIDO AND COALESCE(F.CANCELADO, '') <> 'S') "
    "AND (CAST(:PDIAS AS INTEGER) = 0 OR P.DATAPEDIDO BETWEEN :PINI AND :PFIM) ");

PedidoImportavel daLinha(const db::Linha &l)
{
    return {l.texto(u"CODEMPRESA"), l.texto(u"TIPOPEDIDO"),   l.texto(u"CODPEDIDO"),
            l.texto(u"FATURADO"),   l.texto(u"CODCLIENTE"),   l.texto(u"NOMECLIENTE"),
            l.data(u"DATAPEDIDO"),  l.decimal(u"TOTALPEDIDO")};
}

db::Resultado consultaPedidos(db::Conexao &c, const shell::Sessao &sessao, const QString &filtroExtra,
                              const QString &empresa, const QString &tipo, const QString &numero,
                              bool ultimosDias)
{
    const QDate fim = sessao.dataMovimento().isValid() ? sessao.dataMovimento() : QDate::currentDate();
    return c.consultar(kPedidos + filtroExtra + QStringLiteral(" ORDER BY P.CODPEDIDO"),
                       {{QStringLiteral("PEMPRESA"), empresa},
                        {QStringLiteral("PTIPO"), tipo},
                        {QStringLiteral("PNUMERO"), numero},
                        {QStringLiteral("PDIAS"), std::int64_t(ultimosDias ? 1 : 0)},
                        {QStringLiteral("PINI"), fim.addDays(-1)},
                        {QStringLiteral("PFIM"), fim}});
}

bool ehTipoValido(const QString &tipo)
{
    return tipo == QLatin1String("55") || tipo == QLatin1String("51");
}

} // namespace

ModeloImpPDV::ModeloImpPDV(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto,
                           bool entradaAtualizaEstoque)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_contexto(contexto),
      m_entradaAtualizaEstoque(entradaAtualizaEstoque)
{
    m_contexto.defineImportacaoPDV(m_contexto.CodEmpresaImpPDV(), QString(), m_contexto.TipoPedidoImpPDV());
}

bool ModeloImpPDV::validaEmpresa(QString &empresa)
{
    empresa = empresa.trimmed();
    if (empresa.isEmpty())
        return true;
    empresa = FZeroEsquerda(empresa, 2);
    if (m_conexao
            .consultar(QStringLiteral("SELECT 1 AS X FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"),
                       {{QStringLiteral("PCODEMPRESA"), empresa}})
            .vazio()) {
        mensagens.push_back({shell::TipoMensagem::Aviso, shell::kMsgFilialNaoCadastrada, kTituloPedido});
        empresa.clear();
        return false;
    }
    return true;
}

bool ModeloImpPDV::validaTipo(QString &tipo)
{
    tipo = tipo.trimmed();
    if (tipo.isEmpty()) {
        mensagens.push_back({shell::TipoMensagem::Aviso,
                             QStringLiteral("Tipo pedido não pode ficar em branco."), kTituloPedido});
        return false;
    }
    if (!ehTipoValido(tipo)) {
        mensagens.push_back(
            {shell::TipoMensagem::Aviso, QStringLiteral("Tipo pedido inválido."), kTituloPedido});
        tipo.clear();
        return false;
    }
    return true;
}

std::vector<PedidoImportavel> ModeloImpPDV::FListaPedidos(const QString &empresa, const QString &tipo,
                                                          bool ultimosDias)
{
    const QString base = empresa.trimmed().isEmpty() ? m_sessao.CodEmpresaAtual : empresa.trimmed();
    const auto r = consultaPedidos(
        m_conexao, m_sessao,
        QStringLiteral(
            "AND NOT EXISTS (SELECT 1 FROM PEDIDOC I WHERE I.CODEMPRESAIMPORTADO = P.CODEMPRESA AND "
            "I.TIPOPEDIDOIMPORTADO = P.TIPOPEDIDO AND I.CODPEDIDOIMPORTADO = P.CODPEDIDO)"),
        base, ehTipoValido(tipo.trimmed()) ? tipo.trimmed() : QString(), QString(), ultimosDias);
    std::vector<PedidoImportavel> lista;
    for (const auto &l : r)
        lista.push_back(daLinha(l));
    return lista;
}

std::optional<PedidoImportavel> ModeloImpPDV::FLocalizaPedido(const QString &empresa, const QString &tipo,
                                                              const QString &numero, bool ultimosDias)
{
    // The typed branch and type, as the list shows them (an empty branch is the current one).
    const QString base = empresa.trimmed().isEmpty() ? m_sessao.CodEmpresaAtual : empresa.trimmed();
    const QString t = ehTipoValido(tipo.trimmed()) ? tipo.trimmed() : QStringLiteral("55");
    const auto r =
        consultaPedidos(m_conexao, m_sessao, {}, base, t, FZeroEsquerda(numero.trimmed(), 8), ultimosDias);
    if (r.vazio()) {
        mensagens.push_back(
            {shell::TipoMensagem::Aviso, QStringLiteral("Pedido não localizado!"), kTituloPedido});
        return std::nullopt;
    }
    return daLinha(r.primeira());
}

bool ModeloImpPDV::limpa(QString &numero, const QString &texto)
{
    if (!texto.isEmpty())
        mensagens.push_back({shell::TipoMensagem::Aviso, texto, kTituloPedido});
    numero.clear();
    return false;
}

bool ModeloImpPDV::filialUsaDav(const QString &empresa)
{
    const auto r = m_conexao.consultar(
        QStringLiteral(
            "SELECT IMPORTAPEDIDO, IMPORTAORCAMENTO FROM PARAMECF WHERE CODEMPRESA = :PCODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), empresa}});
    return !r.vazio() && (r.primeira().texto(u"IMPORTAPEDIDO") == QLatin1String("S") ||
                          r.primeira().texto(u"IMPORTAORCAMENTO") == QLatin1String("S"));
}

bool ModeloImpPDV::confirma(QString &empresa, QString &tipo, QString &numero, bool ultimosDias)
{
    if (!validaTipo(tipo))
        return false;
    const QString atual = m_sessao.CodEmpresaAtual;
    empresa = empresa.trimmed();
    if (!validaEmpresa(empresa))
        return false;
    if (empresa.isEmpty())
        empresa = atual;
    numero = numero.trimmed();
    if (numero.isEmpty()) {
        mensagens.push_back(
            {shell::TipoMensagem::Aviso, QStringLiteral("Pedido não pode ficar em branco!"), kTituloPedido});
        return false;
    }
    numero = FZeroEsquerda(numero, 8);
    const QString filtro = tipo == QLatin1String("51") ? QStringLiteral("AND P.FATURADO = 'S'") : QString();
    const auto r = consultaPedidos(m_conexao, m_sessao, filtro, empresa, tipo, numero, false);
    if (r.vazio())
        return limpa(numero, QStringLiteral("Pedido não localizado!"));
    const auto &p = r.primeira();

    if (p.texto(u"FATURADO") != QLatin1String("S")) {
        mensagens.push_back({shell::TipoMensagem::Aviso, QStringLiteral("Atenção: Pedido não está faturado!"),
                             kTituloPedido});
        if (parametro(m_conexao, QStringLiteral("SELECT IMPORTAPDVNF FROM PARATLM")) == QLatin1String("1"))
            return limpa(numero, {});
    }
    const auto cupom = m_conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CANCELADO FROM VENDPDV WHERE CODEMPRESA = :PCODEMPRESA AND CUPOM = :PCUPOM AND "
            "PDV = :PPDV"),
        {{QStringLiteral("PCODEMPRESA"), p.texto(u"CODEMPRESA")},
         {QStringLiteral("PCUPOM"), p.texto(u"NUMCUPOM")},
         {QStringLiteral("PPDV"), p.texto(u"MAQUINA")}});
    if (!cupom.vazio()) {
        const QString cancelado = cupom.primeira().texto(u"CANCELADO").trimmed();
        if (!cancelado.isEmpty() && cancelado != QLatin1String("S"))
            return limpa(numero,
                         QStringLiteral("Este Pedido já gerou um ECF e não pode ser importado para NF!"));
    }
    const auto gerado = m_conexao.consultar(
        QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESAIMPORTADO = :PEMPRESA AND "
                       "TIPOPEDIDOIMPORTADO = :PTIPO AND CODPEDIDOIMPORTADO = :PNUMERO"),
        {{QStringLiteral("PEMPRESA"), empresa},
         {QStringLiteral("PTIPO"), tipo},
         {QStringLiteral("PNUMERO"), numero}});
    if (!gerado.vazio())
        return limpa(numero, QStringLiteral("Pedido já importado! Número do pedido gerado: ") +
                                 gerado.primeira().texto(u"CODPEDIDO"));
    if (parametro(m_conexao, QStringLiteral("SELECT EXIGECONTROLEENTREGA FROM PARATLM")) ==
            QLatin1String("S") &&
        p.texto(u"STATUSPEDIDO") != QLatin1String("06"))
        return limpa(numero, QStringLiteral(
                                 "Pedido não pode ser importado pois o mesmo não passou pela conferência."));
    if (parametro(m_conexao, QStringLiteral("SELECT DISPENSACHECAGEMESTOQUEIMPPDV FROM PARATLM")) !=
        QLatin1String("S")) {
        const bool pedidoAtualiza = p.texto(u"ATUALEST") == QLatin1String("S");
        if (!m_entradaAtualizaEstoque && !pedidoAtualiza)
            return limpa(numero,
                         QStringLiteral("Atenção!\rPara importar um pedido para NF sem baixar estoque, "
                                        "certifique-se\rde que o pedido em questão esteja faturado e que o "
                                        "mesmo\rtenha baixado estoque."));
        if (m_entradaAtualizaEstoque && empresa == atual && pedidoAtualiza)
            return limpa(numero, QStringLiteral(
                                     "Atenção!\rPara importar um Pedido para NF da mesma empresa e baixando "
                                     "estoque,\rcertifique-se de que o Pedido em questão não esteja "
                                     "faturado ou que o mesmo\rnão tenha baixado estoque."));
    }
    if (parametro(m_conexao, QStringLiteral("SELECT USACONFCEGAPDV FROM PARAPDV")) == QLatin1String("S")) {
        const QString st = p.texto(u"STATUSPEDIDO");
        if (st != QLatin1String("09") && st != QLatin1String("10") && st != QLatin1String("02") &&
            st != QLatin1String("06"))
            return limpa(numero,
                         QStringLiteral("Pedido não pode ser importado pois o mesmo não passou pelo controle "
                                        "de entregas."));
    }
    if (tipo == QLatin1String("55") && empresa != atual && (filialUsaDav(empresa) || filialUsaDav(atual)))
        return limpa(numero,
                     QStringLiteral("Não é permitida a importação de pedidos filiais que utilizam DAV."));
    if (tipo == QLatin1String("51")) {
        const bool impresso =
            p.inteiro(u"VEZESIMPRESSO") >= 1 ||
            !m_conexao
                 .consultar(
                     QStringLiteral("SELECT 1 AS X FROM COMPLNF WHERE CODPEDIDO = :PNUMERO AND CODEMPRESA = "
                                    ":PEMPRESA"),
                     {{QStringLiteral("PNUMERO"), numero}, {QStringLiteral("PEMPRESA"), empresa}})
                 .vazio();
        if (impresso)
            return limpa(numero,
                         QStringLiteral("Pedido não pode ser importado pois o mesmo já foi impresso"));
    }
    m_contexto.defineImportacaoPDV(empresa, numero.left(8), tipo);
    return true;
}

// ---- Fiscal coupons ----

ModeloImpCupom::ModeloImpCupom(db::Conexao &conexao, shell::Sessao sessao, ContextoPedido &contexto)
    : m_conexao(conexao), m_sessao(std::move(sessao)), m_contexto(contexto)
{
    m_contexto.defineCaixaCupomImportado(QString());
    // The order an imported coupon became points back to it by characters 3 and 4 of the cash
    // register followed by the coupon.
    const QString numero = shell::FSqlNumeroPedidoCupom(QStringLiteral("E.PDV"), QStringLiteral("E.CUPOM"));
    QString sql =
        QStringLiteral("SELECT E.CODEMPRESA, E.PDV, E.CUPOM, E.DT_MOVIMENTO FROM ENCERRA E "
                       "WHERE COALESCE(E.CANCELADO, 'N') = 'N' "
                       "AND NOT EXISTS (SELECT 1 FROM PEDIDOC P WHERE P.TIPOPEDIDOIMPORTADO = '56' AND "
                       "P.CODPEDIDOIMPORTADO = ") +
        numero +
        QStringLiteral(" AND P.CODEMPRESAIMPORTADO = E.CODEMPRESA) "
                       "AND NOT EXISTS (SELECT 1 FROM NFEPEDI N INNER JOIN NFSAIDC F ON F.CODEMPRESA = "
                       "N.CODEMPRESA AND F.NUMNF = "
                       "N.NUMNF AND F.SERIE = N.SERIE WHERE N.CODPEDIDO = ") +
        numero +
        QStringLiteral(" AND N.TIPOPEDIDO "
                       "= '56' AND N.CODEMPRESAPEDIDO = E.CODEMPRESA AND COALESCE(F.CANCELADO, '') <> 'S') ");
    if (m_contexto.EncerraTemCodEmpresa())
        sql += QStringLiteral("AND E.CODEMPRESA = :PCODEMPRESA ");
    sql += QStringLiteral("ORDER BY E.DT_MOVIMENTO, E.PDV, E.CUPOM DESC");
    const auto r = m_contexto.EncerraTemCodEmpresa()
                       ? m_conexao.consultar(sql, {{QStringLiteral("PCODEMPRESA"), m_sessao.CodEmpresaAtual}})
                       : m_conexao.consultar(sql);
    for (const auto &l : r)
        m_cupons.push_back(
            {l.texto(u"CODEMPRESA"), l.texto(u"PDV"), l.texto(u"CUPOM"), l.data(u"DT_MOVIMENTO")});
}

bool ModeloImpCupom::validaCaixa(QString &caixa)
{
    auto recusa = [&](const QString &texto) {
        mensagens.push_back({shell::TipoMensagem::Aviso, texto, kTituloCupom});
        caixa.clear();
        return false;
    };
    if (caixa.trimmed().isEmpty())
        return recusa(QStringLiteral("Código de caixa não pode ficar em branco!"));
    caixa = FZeroEsquerda(caixa.trimmed(), 4);
    if (!shell::FValidaInteiro(caixa))
        return recusa(QStringLiteral("Código de caixa inválido!"));
    if (std::none_of(m_cupons.begin(), m_cupons.end(),
                     [&](const CupomImportavel &c) { return c.pdv == caixa; }))
        return recusa(QStringLiteral("Código de caixa não cadastrado!"));
    return true;
}

bool ModeloImpCupom::validaCupom(QString &cupom)
{
    if (cupom.trimmed().isEmpty()) {
        cupom.clear();
        return true;
    }
    cupom = FZeroEsquerda(cupom.trimmed(), 6);
    if (!shell::FValidaInteiro(cupom)) {
        mensagens.push_back(
            {shell::TipoMensagem::Aviso, QStringLiteral("Código de cupom inválido!"), kTituloCupom});
        cupom.clear();
        return false;
    }
    return true;
}

bool ModeloImpCupom::confirma(QString &caixa, QString &cupom)
{
    if (!validaCaixa(caixa) || !validaCupom(cupom))
        return false;
    m_contexto.defineCaixaCupomImportado(caixa + QLatin1Char('|') + cupom);
    return true;
}

} // namespace estoque
