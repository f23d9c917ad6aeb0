#include "LotesConsignacao.h"

#include "billing/regras/CalculosPedido.h"
#include "products/Produto.h"
#include "shell/texto/Funcoes.h"

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

shell::Recusa atencao(const QString &texto)
{
    return shell::Recusa::de(texto).comTitulo(S("Atenção"));
}

QString tipoAgente(const ItemConsignacao &i)
{
    return i.devConsigNaoVend ? S("F") : S("C");
}

QString agente(const ItemConsignacao &i)
{
    return i.devConsigNaoVend ? i.codFornecCliente.trimmed() : i.codCliente.trimmed();
}

Decimal estoqueDaFilial(db::Conexao &c, const QString &codEmpresa, const QString &codProd,
                        const QString &codGrade)
{
    const db::Resultado r = PMontaSqlCompProd(codEmpresa, codProd, codGrade).roda(c);
    return r.vazio() ? Decimal() : r.primeira().decimal(u"ESTOQUE");
}

// A typed quantity: thousand separators removed; none when it is no number.
std::optional<Decimal> quantidadeDigitada(const QString &texto)
{
    QString t = texto.trimmed();
    t.remove(u'.');
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::deTexto(t);
}

} // namespace

QString FFormataQuantConsig(const Decimal &v)
{
    return shell::FFormataNumero(S("##,###,##0.00"), v).trimmed();
}

Decimal FSaldoConsignado(db::Conexao &c, const ItemConsignacao &item, const QString &codEmpresa)
{
    QString sql =
        S("SELECT M.TIPOMOV, M.QUANTIDADE FROM CONSIGNACAO C INNER JOIN MVCONSIGNACAO M ON M.IDCONSIGNACAO "
          "= C.IDCONSIGNACAO WHERE C.TIPOAGENTE = :TA AND C.CODIGOAGENTE = :A AND C.CODPROD = :P AND "
          "C.CODGRADE = :G");
    if (!codEmpresa.trimmed().isEmpty())
        sql += S(" AND C.CODEMPRESA = :E");
    if (!item.codPedidoDevol.trimmed().isEmpty())
        sql += S(" AND C.DOCUMENTO = :D");
    db::Comando cmd = c.preparar(sql);
    cmd.bind(u"TA", tipoAgente(item))
        .bind(u"A", agente(item))
        .bind(u"P", item.codProd)
        .bind(u"G", item.codGrade);
    if (!codEmpresa.trimmed().isEmpty())
        cmd.bind(u"E", codEmpresa.trimmed());
    if (!item.codPedidoDevol.trimmed().isEmpty())
        cmd.bind(u"D", item.codPedidoDevol.trimmed());
    std::vector<MovimentoConsignacao> movimentos;
    for (const db::Linha &l : cmd.executar())
        movimentos.push_back({l.texto(u"TIPOMOV").trimmed(), l.decimal(u"QUANTIDADE")});
    std::optional<Decimal> estoque;
    if (item.devConsigNaoVend)
        estoque = estoqueDaFilial(c, item.codEmpresa, item.codProd, item.codGrade);
    return FSaldoConsignacao(movimentos, estoque);
}

ConsultaMontada FMontaSqlLotesConsig(const QString &codEmpresa, const QString &documento,
                                     const QString &codProd, const QString &codLote)
{
    ConsultaMontada c;
    c.linhas << S("Select * from lotes") << S("where codempresa = :pcodempresa");
    c.parametros.push_back({S("pcodempresa"), codEmpresa});
    const std::pair<const QString *, const char *> outras[] = {
        {&documento, "documento"}, {&codProd, "codprod"}, {&codLote, "codlote"}};
    for (const auto &[valor, coluna] : outras) {
        if (valor->trimmed().isEmpty())
            continue;
        const QString col = QString::fromLatin1(coluna);
        c.linhas << S("and %1 = :p%1").arg(col);
        c.parametros.push_back({S("p") + col, *valor});
    }
    return c;
}

ModeloLotesConsignacao::ModeloLotesConsignacao(db::Conexao &conexao, ItemConsignacao item)
    : m_conexao(conexao), m_item(std::move(item))
{
}

shell::Recusa ModeloLotesConsignacao::carrega(const std::vector<estoque::LinhaLoteTmp> &escolhidos)
{
    m_linhas.clear();
    QString sql =
        S("SELECT IDCONSIGNACAO, DOCUMENTO FROM CONSIGNACAO WHERE CODEMPRESA = :E AND TIPOAGENTE = :TA AND "
          "CODIGOAGENTE = :A AND CODPROD = :P AND CODGRADE = :G");
    const bool comDocumento = !m_item.codPedidoDevol.trimmed().isEmpty();
    if (comDocumento)
        sql += S(" AND CONSIGNACAO.DOCUMENTO = :PDocumento ");
    sql += S(" ORDER BY IDCONSIGNACAO");
    db::Comando cmd = m_conexao.preparar(sql);
    cmd.bind(u"E", m_item.codEmpresa)
        .bind(u"TA", tipoAgente(m_item))
        .bind(u"A", agente(m_item))
        .bind(u"P", m_item.codProd)
        .bind(u"G", m_item.codGrade.left(4));
    if (comDocumento)
        cmd.bind(u"PDocumento", m_item.codPedidoDevol.trimmed());
    const db::Resultado consignacoes = cmd.executar();
    if (consignacoes.vazio())
        return atencao(S("Não foram encontrados movimentos de consignação para o cliente informado!"));
    const std::vector<estoque::LinhaLoteTmp> &gravados = escolhidos;
    db::Resultado mvLotes = m_conexao.consultar(S("SELECT CODEMPRESA, CODLOTE, DOCTOORIG, QUANTIDADE FROM "
                                                  "MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T AND "
                                                  "DOCUMENTO = :D AND CODPROD = :P"),
                                                {{S("E"), m_item.codEmpresaPedido},
                                                 {S("T"), m_item.tipoMov},
                                                 {S("D"), m_item.codPedido},
                                                 {S("P"), m_item.codProd}});
    for (const db::Linha &c : consignacoes) {
        const std::int64_t id = c.inteiro(u"IDCONSIGNACAO");
        const QString documento = c.texto(u"DOCUMENTO").trimmed();
        for (const db::Linha &cl : m_conexao.consultar(
                 S("SELECT codlote, quantidade FROM consignacaolote WHERE idconsignacao = :IdConsig"),
                 {{S("IdConsig"), id}})) {
            const QString lote = cl.texto(u"CODLOTE").trimmed();
            Decimal saldo;
            for (const db::Linha &m :
                 m_conexao.consultar(S("SELECT M.TIPOMOV, ML.QUANTIDADE FROM MVCONSIGNACAO M INNER JOIN "
                                       "MVCONSIGNACAOLOTE ML ON "
                                       "ML.IDMVCONSIGNACAO = M.IDMVCONSIGNACAO WHERE M.IDCONSIGNACAO = :I "
                                       "AND ML.CODLOTE = :L"),
                                     {{S("I"), id}, {S("L"), lote}})) {
                const QString t = m.texto(u"TIPOMOV").trimmed();
                if (t == QLatin1String("01") || t == QLatin1String("05"))
                    saldo += m.decimal(u"QUANTIDADE");
                else
                    saldo -= m.decimal(u"QUANTIDADE");
            }
            const db::Resultado lotes =
                FMontaSqlLotesConsig(m_item.codEmpresa, {}, m_item.codProd, lote).roda(m_conexao);
            if (m_item.devConsigNaoVend) {
                Decimal resto;
                for (const db::Linha &l : lotes)
                    resto += l.decimal(u"QUANTIDADE") - l.decimal(u"QTDEBAIXADA");
                if (saldo.arredondado(6) > resto.arredondado(6))
                    saldo = resto;
            }
            if (saldo.sinal() <= 0)
                continue;
            Linha linha;
            linha.codLote = lote;
            linha.documento = documento;
            linha.saldo = saldo;
            if (!lotes.vazio()) {
                linha.fabricacao = lotes.primeira().data(u"DT_FABRICACAO");
                linha.validade = lotes.primeira().data(u"DT_VALIDADE");
            }
            for (const estoque::LinhaLoteTmp &e : gravados)
                if (e.codProd == m_item.codProd && e.codLote == lote && e.doctoOrig.trimmed() == documento &&
                    e.quantidade.sinal() > 0)
                    linha.baixar = e.quantidade;
            if (!linha.baixar && gravados.empty())
                for (const db::Linha &m : mvLotes)
                    if (m.texto(u"CODLOTE").trimmed() == lote && m.texto(u"DOCTOORIG").trimmed() == documento)
                        linha.baixar = m.decimal(u"QUANTIDADE");
            m_linhas.push_back(linha);
        }
    }
    if (m_linhas.empty())
        return atencao(
            S("Não foram encontrados lotes em consignação deste produto para o cliente informado!"));
    const std::optional<produtos::Produto> p = produtos::FLeProduto(m_conexao, m_item.codProd);
    m_produto = S("Produto ") + m_item.codProd + S(" - ") + (p ? p->descricao.trimmed() : QString());
    return {};
}

shell::Recusa ModeloLotesConsignacao::informa(int linha, const QString &texto)
{
    Linha &l = m_linhas.at(std::size_t(linha));
    const std::optional<Decimal> q = quantidadeDigitada(texto);
    if (!q) {
        l.baixar.reset();
        return atencao(S("Valor inválido para a quantidade!"));
    }
    if (q->sinal() <= 0)
        return atencao(S("A quantidade não pode ser menor ou igual a zero!"));
    if (*q > l.saldo)
        return atencao(S("A quantidade informada não pode ser maior que a quantidade disponível!"));
    Decimal soma = *q;
    for (int i = 0; i < linha; ++i)
        if (m_linhas[std::size_t(i)].baixar)
            soma += *m_linhas[std::size_t(i)].baixar;
    if (soma > m_item.quantidade)
        return atencao(S("A quantidade de lotes não pode se superior à quantidade da venda!"));
    l.baixar = q;
    return {};
}

shell::Recusa ModeloLotesConsignacao::confirma()
{
    Decimal soma;
    for (const Linha &l : m_linhas)
        if (l.baixar)
            soma += *l.baixar;
    if (m_item.quantidade > soma)
        return atencao(
            S("A quantidade informada para os lotes não pode ser menor que a quantidade total do produto."));
    if (m_item.quantidade < soma)
        return atencao(
            S("A quantidade informada para os lotes não pode ser maior que a quantidade total do produto."));
    m_resultado.clear();
    for (const Linha &l : m_linhas) {
        if (!l.baixar || l.baixar->sinal() == 0)
            continue;
        estoque::LinhaLoteTmp t;
        t.codEmpresa = m_item.codEmpresaPedido;
        t.documento = m_item.codPedido;
        t.tipoMov = m_item.tipoMov;
        t.codProd = m_item.codProd;
        t.codLote = l.codLote;
        t.quantidade = *l.baixar;
        t.dtFabricacao = l.fabricacao;
        t.dtValidade = l.validade;
        t.doctoOrig = l.documento.isEmpty() ? m_item.codPedido : l.documento;
        t.codFornec = m_item.codFornecCliente;
        m_resultado.push_back(t);
    }
    return {};
}

void ModeloLotesConsignacao::limpa()
{
    for (Linha &l : m_linhas)
        l.baixar.reset();
}

bool ModeloLotesConsignacao::temQuantidade() const
{
    return !m_linhas.empty() && m_linhas.front().baixar.has_value();
}

} // namespace faturamento
