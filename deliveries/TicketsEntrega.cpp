#include "TicketsEntrega.h"

#include "clients/AcessoCliente.h"
#include "deliveries/Entregas.h"
#include "registers/CamposCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"

#include <QDateTime>
#include <QRegularExpression>

#include <map>

namespace entregas {

namespace {

using Parametros = std::vector<std::pair<QString, db::Valor>>;

// The header rows come from tables other areas extend: a column they do not have yet reads as empty.
QString texto(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) ? l.texto(nome).trimmed() : QString();
}
Decimal valor(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) && !l.nulo(nome) ? l.decimal(nome) : Decimal();
}

QString esquerda(const QString &t, int largura)
{
    return t.trimmed().left(largura).leftJustified(largura, QLatin1Char(' '));
}
QString direita(const QString &t, int largura)
{
    return t.size() > largura ? t.right(largura) : t.rightJustified(largura, QLatin1Char(' '));
}
QString numero(const Decimal &v, int casas)
{
    return shell::FArredonda(casas, v).texto(casas, QLatin1Char(','));
}
QString mascara(const char *m, const Decimal &v)
{
    return shell::FFormataNumero(QString::fromLatin1(m), v);
}
QString doisDigitos(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

std::optional<QDate> dataDoTexto(const QString &t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

struct ItemTicket
{
    QString codProd, filial, tipo, descricao, unidade, fabricante;
    Decimal quantidade, precoUnit, desconto, estoque;
    QDate data;
};

// The optional conditions of the item statements, every value bound.
void condicoes(const PedidoTicketsEntrega &p, bool comFilial, bool comSelecao, QString &sql, Parametros &par)
{
    if (comFilial) {
        sql += QStringLiteral(" AND C.CODEMPRESA = :EMPRESA");
        par.emplace_back(QStringLiteral("EMPRESA"), p.CodEmpresa);
    }
    if (!p.ListaIds.trimmed().isEmpty()) {
        QStringList nomes;
        for (const QString &parte : p.ListaIds.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const qlonglong id = parte.trimmed().toLongLong(&ok);
            if (!ok)
                continue;
            const QString nome = QStringLiteral("ID%1").arg(nomes.size());
            nomes << QLatin1Char(':') + nome;
            par.emplace_back(nome, db::Valor(static_cast<std::int64_t>(id)));
        }
        // A list with no id in it selects nothing rather than everything.
        sql += nomes.isEmpty() ? QStringLiteral(" AND 1 = 0")
                               : QStringLiteral(" AND I.IDENTREGAI IN (") + nomes.join(QLatin1Char(',')) +
                                     QLatin1Char(')');
    }
    const auto d1 = dataDoTexto(p.Data1), d2 = dataDoTexto(p.Data2);
    if (d1 && d2) {
        sql += QStringLiteral(" AND I.DATAPENTREGA BETWEEN :PDATA1 AND :PDATA2");
        par.emplace_back(QStringLiteral("PDATA1"), *d1);
        par.emplace_back(QStringLiteral("PDATA2"), *d2);
    }
    if (p.SoPendentes)
        sql += QStringLiteral(" AND I.DATAENTREGA IS NULL");
    if (comSelecao && p.Selecao == QLatin1String("Entrega"))
        sql += QStringLiteral(" AND I.TIPOENTREGA IN ('E', 'C', 'S')");
    else if (comSelecao && p.Selecao == QLatin1String("Retira"))
        sql += QStringLiteral(" AND I.TIPOENTREGA IN ('R', 'L')");
}

db::Resultado consulta(db::Conexao &conexao, const QString &sql, const Parametros &par)
{
    db::Comando comando = conexao.preparar(sql);
    for (const auto &[nome, v] : par)
        comando.bind(nome, v);
    return comando.executar();
}

std::vector<ItemTicket> leItens(db::Conexao &conexao, const QString &sql, const Parametros &par)
{
    std::vector<ItemTicket> itens;
    for (const db::Linha &l : consulta(conexao, sql, par))
        itens.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"FILIALRETIRADA").trimmed(),
                         l.texto(u"TIPOENTREGA").trimmed(), l.texto(u"DESCRICAO").trimmed(),
                         l.texto(u"UNIDADESAIDA").trimmed(), l.texto(u"DESCRICAOFABRIC").trimmed(),
                         l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"), l.decimal(u"DESCONTOVLR"),
                         l.decimal(u"ESTOQUE"), l.data(u"DATAPENTREGA")});
    return itens;
}

// The plan's items of one statement: `caminhao` the truck and batch products, else the others.
std::vector<ItemTicket> itensDoPlano(db::Conexao &conexao, const PedidoTicketsEntrega &p, bool comFilial,
                                     const QString &unidadeCaminhao, bool caminhao)
{
    const QString itemVenda =
        p.orcamento()
            ? QStringLiteral("JOIN ORCITEM V ON V.CODEMPRESA = C.CODEMPRESA AND V.CODORC = C.DOCUMENTO "
                             "AND V.CODPROD = I.CODPROD ")
            : QStringLiteral("JOIN PEDIDOI V ON V.CODEMPRESA = C.CODEMPRESA AND V.CODPEDIDO = C.DOCUMENTO "
                             "AND V.TIPOPEDIDO = C.TIPO AND V.CODPROD = I.CODPROD ");
    // The branch's stock over the product's grades, so a product with grades is one line.
    QString sql =
        QStringLiteral(
            "SELECT I.CODPROD, I.QUANTIDADE, I.FILIALRETIRADA, V.DESCONTOVLR, V.PRECOUNIT, P.DESCRICAO, "
            "P.UNIDADESAIDA, I.TIPOENTREGA, I.DATAPENTREGA, "
            "(SELECT SUM(CP.ESTOQUE) FROM COMPPROD CP WHERE CP.CODPROD = I.CODPROD AND "
            "CP.CODEMPRESA = C.CODEMPRESA) AS ESTOQUE, F.DESCRICAO AS DESCRICAOFABRIC "
            "FROM ENTREGAI I JOIN ENTREGAC C ON C.IDENTREGAC = I.IDENTREGAC AND "
            "C.CODEMPRESA = I.CODEMPRESA JOIN PRODUTO P ON P.CODPROD = I.CODPROD ") +
        itemVenda +
        QStringLiteral("LEFT JOIN CADFABR F ON F.CODFABRIC = P.CODFABRIC "
                       "WHERE C.DOCUMENTO = :DOCUMENTO AND C.TIPO = :TIPO AND I.TIPOENTREGA <> 'D'");
    Parametros par{{QStringLiteral("DOCUMENTO"), p.Documento}, {QStringLiteral("TIPO"), p.Tipo}};
    // Without a truck unit set, no unit is the truck's (not even an empty one).
    const QString ehCaminhao =
        QStringLiteral("((") +
        (unidadeCaminhao.isEmpty() ? QStringLiteral("1 = 0")
                                   : QStringLiteral("TRIM(COALESCE(P.UNIDADESAIDA, '')) = :UNIDADE")) +
        QStringLiteral(") OR (COALESCE(P.LIMINILOTEENTREGA, 0) + COALESCE(P.LIMFIMLOTEENTREGA, 0) > 0 AND "
                       "I.QUANTIDADE >= COALESCE(P.LIMINILOTEENTREGA, 0)))");
    sql += caminhao ? QStringLiteral(" AND ") + ehCaminhao : QStringLiteral(" AND NOT ") + ehCaminhao;
    if (!unidadeCaminhao.isEmpty())
        par.emplace_back(QStringLiteral("UNIDADE"), unidadeCaminhao);
    condicoes(p, comFilial, true, sql, par);
    sql += caminhao ? QStringLiteral(" ORDER BY I.DATAPENTREGA, P.DESCRICAO")
                    : QStringLiteral(" ORDER BY I.FILIALRETIRADA, I.DATAPENTREGA, P.DESCRICAO");
    return leItens(conexao, sql, par);
}

// The exchange items, priced by the document's exchange order.
std::vector<ItemTicket> itensDeTroca(db::Conexao &conexao, const PedidoTicketsEntrega &p, bool comFilial)
{
    QString sql = QStringLiteral(
        "SELECT I.CODPROD, I.QUANTIDADE, I.FILIALRETIRADA, V.DESCONTOVLR, V.PRECOUNIT, P.DESCRICAO, "
        "P.UNIDADESAIDA, I.TIPOENTREGA, I.DATAPENTREGA, "
        "(SELECT SUM(CP.ESTOQUE) FROM COMPPROD CP WHERE CP.CODPROD = I.CODPROD AND "
        "CP.CODEMPRESA = C.CODEMPRESA) AS ESTOQUE, F.DESCRICAO AS DESCRICAOFABRIC "
        "FROM ENTREGAI I JOIN ENTREGAC C ON C.IDENTREGAC = I.IDENTREGAC AND C.CODEMPRESA = I.CODEMPRESA "
        "JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "JOIN PEDIDOC PC ON PC.CODEMPRESA = C.CODEMPRESA AND PC.CODPEDIDO = C.DOCUMENTO AND "
        "PC.TIPOPEDIDO = C.TIPO AND PC.CODCLIENTE = C.CODCLIENTE "
        "JOIN PEDIDOI V ON V.CODEMPRESA = PC.CODEMPRESA AND V.CODPEDIDO = PC.CODPEDIDOTROCA AND "
        "V.TIPOPEDIDO = PC.TIPOPEDIDO AND V.CODCLIENTE = PC.CODCLIENTE AND V.CODPROD = I.CODPROD "
        "LEFT JOIN CADFABR F ON F.CODFABRIC = P.CODFABRIC "
        "WHERE C.DOCUMENTO = :DOCUMENTO AND C.TIPO = :TIPO AND I.TIPOENTREGA = 'D'");
    Parametros par{{QStringLiteral("DOCUMENTO"), p.Documento}, {QStringLiteral("TIPO"), p.Tipo}};
    condicoes(p, comFilial, false, sql, par);
    sql += QStringLiteral(" ORDER BY I.FILIALRETIRADA, I.DATAPENTREGA, P.DESCRICAO");
    return leItens(conexao, sql, par);
}

int inteiroParametro(const db::Linha &l, QStringView nome)
{
    return l.temColuna(nome) && !l.nulo(nome) ? int(l.inteiro(nome)) : 0;
}

} // namespace

std::optional<TicketsEntrega> FMontaTicketsEntrega(db::Conexao &conexao, const PedidoTicketsEntrega &pedido,
                                                   shell::Recusa &recusa)
{
    recusa = {};
    TicketsEntrega t;
    t.pedido = pedido;
    const bool orcamento = pedido.orcamento();
    // A quote's tickets always stay within its branch.
    const bool comFilial = orcamento || !FEntregaItensOutraFilial(conexao);

    const db::Resultado parametros = conexao.consultar(QStringLiteral("SELECT * FROM PARAMENTREGA"));
    std::map<QString, int> vias;
    if (!parametros.vazio()) {
        const db::Linha &p = parametros.primeira();
        for (const char *tipo : {"C", "D", "E", "L", "R", "S"})
            vias[QString::fromLatin1(tipo)] =
                inteiroParametro(p, QStringLiteral("QTDVIASTIPO_") + QLatin1String(tipo));
        t.viasObsCompra = inteiroParametro(p, u"QTDVIASOBSCOMPRA");
        t.imprimeEstoque = texto(p, u"IMPRIMESALDOESTOQUE") == QLatin1String("S");
        t.imprimeFabricante = texto(p, u"IMPRIMEFABRICANTE") == QLatin1String("S");
    }

    const QString cabecalhoSql =
        orcamento ? QStringLiteral(
                        "SELECT O.*, E.OBSCOMPRA AS OBSERVACAO, O.TOTALORCAMENTO AS TOTAL FROM ORCCABE O "
                        "JOIN ENTREGAC E ON E.DOCUMENTO = O.CODORC AND E.CODEMPRESA = O.CODEMPRESA "
                        "AND E.TIPO = :TIPO WHERE O.CODEMPRESA = :EMPRESA AND O.CODORC = :DOCUMENTO")
                  : QStringLiteral("SELECT O.*, E.OBSCOMPRA AS OBSERVACAO FROM PEDIDOC O JOIN ENTREGAC E ON "
                                   "E.DOCUMENTO = O.CODPEDIDO AND E.TIPO = O.TIPOPEDIDO AND E.CODEMPRESA = "
                                   "O.CODEMPRESA WHERE O.CODPEDIDO = :DOCUMENTO AND O.TIPOPEDIDO = :TIPO") +
                        (comFilial ? QStringLiteral(" AND O.CODEMPRESA = :EMPRESA") : QString());
    db::Comando cab = conexao.preparar(cabecalhoSql);
    cab.bind(QStringLiteral("DOCUMENTO"), pedido.Documento);
    cab.bind(QStringLiteral("TIPO"), pedido.Tipo);
    if (cab.temParametro(u"EMPRESA"))
        cab.bind(QStringLiteral("EMPRESA"), pedido.CodEmpresa);
    const db::Resultado cabecalho = cab.executar();
    if (cabecalho.vazio()) {
        recusa =
            shell::Recusa::de((orcamento ? QStringLiteral("Orçamento Nº ") : QStringLiteral("Pedido Nº ")) +
                              pedido.Documento +
                              QStringLiteral(" não foi encontrado, ou não existe entrega para o documento!"))
                .comTitulo(QStringLiteral("Atenção"));
        return std::nullopt;
    }
    t.cabecalho = cabecalho.primeira();

    QString planoSql =
        QStringLiteral("SELECT * FROM ENTREGAC C WHERE C.DOCUMENTO = :DOCUMENTO AND C.TIPO = :TIPO");
    Parametros planoPar{{QStringLiteral("DOCUMENTO"), pedido.Documento},
                        {QStringLiteral("TIPO"), pedido.Tipo}};
    if (comFilial) {
        planoSql += QStringLiteral(" AND C.CODEMPRESA = :EMPRESA");
        planoPar.emplace_back(QStringLiteral("EMPRESA"), pedido.CodEmpresa);
    }
    const db::Resultado plano = consulta(conexao, planoSql, planoPar);
    if (!plano.vazio())
        t.enderecoPlano = plano.primeira();

    const QString unidadeCaminhao = PUnidadeCaminhao(conexao);
    const std::vector<ItemTicket> normais = itensDoPlano(conexao, pedido, comFilial, unidadeCaminhao, false);
    const std::vector<ItemTicket> caminhao = itensDoPlano(conexao, pedido, comFilial, unidadeCaminhao, true);
    const std::vector<ItemTicket> trocas = pedido.Selecao == QLatin1String("Entrega") || orcamento
                                               ? std::vector<ItemTicket>{}
                                               : itensDeTroca(conexao, pedido, comFilial);

    t.linhasPorPagina = orcamento ? 13 : 20;
    int pagina = 0, linhasPagina = 0;
    std::optional<QDate> ultimaData;
    QString ultimaFilial, lojaRetira;
    std::vector<LinhaTicketEntrega> linhas;

    const auto adicionaVias = [&](const ItemTicket &item, const QString &tipo) {
        const Decimal unitario = item.precoUnit - item.desconto;
        const Decimal total = unitario * item.quantidade;
        t.totalProdutos += total;
        for (int via = 1; via <= vias[tipo]; ++via) {
            LinhaTicketEntrega l;
            l.Pagina = pagina;
            l.Via = via;
            l.TipoEntrega = item.tipo;
            l.DataEntrega = item.data.toString(QStringLiteral("dd/MM/yyyy"));
            l.Codigo = item.codProd;
            l.Descricao = item.descricao;
            l.Quant = numero(item.quantidade, 2);
            l.Unid = item.unidade;
            l.PrecoUnit = numero(unitario, 3);
            l.PrecoTotal = numero(total, 3);
            l.Estoque = numero(item.estoque, 2);
            l.LojaRetira = tipo == QLatin1String("L") ? lojaRetira : QString();
            l.Fabricante = item.fabricante;
            linhas.push_back(l);
        }
    };
    const auto verificaQuebra = [&](const ItemTicket &item, const QString &tipo) {
        const bool outraFilial = tipo == QLatin1String("L") && item.filial != ultimaFilial;
        if (ultimaData != item.data || outraFilial) {
            ultimaData = item.data;
            ++pagina;
            linhasPagina = 0;
            if (tipo == QLatin1String("L")) {
                ultimaFilial = item.filial;
                lojaRetira = shell::nomePorCodigo(conexao, shell::pesquisaFiliais(), item.filial).trimmed();
            }
        }
    };
    const auto passo = [&](const std::vector<ItemTicket> &itens, const QString &tipo) {
        ultimaData.reset();
        for (const ItemTicket &item : itens) {
            if (item.tipo != tipo)
                continue;
            verificaQuebra(item, tipo);
            if (linhasPagina > t.linhasPorPagina) {
                ++pagina;
                linhasPagina = 0;
            }
            adicionaVias(item, tipo);
            ++linhasPagina;
            if (tipo == QLatin1String("C"))
                t.temCompra = true;
        }
    };
    passo(normais, QStringLiteral("R"));
    passo(normais, QStringLiteral("L"));
    ultimaData.reset();
    // A truck or batch item goes alone on its page, with the copies of a delivery.
    for (const ItemTicket &item : caminhao) {
        ++pagina;
        adicionaVias(item, QStringLiteral("E"));
    }
    passo(normais, QStringLiteral("E"));
    passo(normais, QStringLiteral("S"));
    passo(normais, QStringLiteral("C"));
    passo(trocas, QStringLiteral("D"));

    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaTicketEntrega &a, const LinhaTicketEntrega &b) {
                         return a.Pagina != b.Pagina ? a.Pagina < b.Pagina : a.Via < b.Via;
                     });
    t.linhas = std::move(linhas);
    t.ultimaPagina = pagina;
    return t;
}

namespace {

class Escritor
{
public:
    Escritor(impressao::TPrintFast &pf, db::Conexao &conexao, const shell::Sessao &sessao,
             const TicketsEntrega &t)
        : pf(pf), cx(conexao), sessao(sessao), t(t), cab(*t.cabecalho)
    {
    }

    void escreve();

private:
    void fim() { pf.PEscreve(QString(), 0, true); }
    QString primeiro(const QString &sql, const QString &parametro, const QString &valor, QStringView coluna)
    {
        const db::Resultado r = cx.consultar(sql, {{parametro, valor}});
        return r.vazio() ? QString() : r.primeira().texto(coluna).trimmed();
    }
    void cabecalho(const LinhaTicketEntrega *linha, int via, int paginaCompra, int totalCompra);
    void cliente();
    void totais();
    QString descricaoPrazo(const QString &codPrazo);
    QString parcela(int n, const QString &sufixo = {}) const
    {
        const QString coluna = QStringLiteral("VENCPARC%1%2").arg(doisDigitos(n), sufixo);
        const QDate d = cab.temColuna(coluna) && !cab.nulo(coluna) ? cab.data(coluna) : QDate();
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString();
    }
    void parcelas(int primeira);

    impressao::TPrintFast &pf;
    db::Conexao &cx;
    const shell::Sessao &sessao;
    const TicketsEntrega &t;
    const db::Linha &cab;
    int largura = 90;
};

void Escritor::cabecalho(const LinhaTicketEntrega *linha, int via, int paginaCompra, int totalCompra)
{
    const bool compra = linha == nullptr;
    largura = compra ? 90 : 90 + (t.imprimeFabricante ? 32 : 0) + (t.imprimeEstoque ? 9 : 0);
    const QString fone = primeiro(QStringLiteral("SELECT TELEFONE FROM FILIAIS WHERE CODEMPRESA = :E"),
                                  QStringLiteral("E"), t.pedido.CodEmpresa, u"TELEFONE");
    QString imp;
    if (shell::FExisteCampo(cx, QStringLiteral("PARACXA"), QStringLiteral("IMPTELEVENDAS"))) {
        const db::Resultado r = cx.consultar(QStringLiteral("SELECT IMPTELEVENDAS FROM PARACXA"));
        imp = r.vazio() ? QString() : r.primeira().texto(u"IMPTELEVENDAS").trimmed();
    }
    const QString &filial = sessao.NomeFilialAtual;
    QString topo = imp == QLatin1String("S") ? filial.left(28) + QStringLiteral(" - Tele-Vendas: ") + fone
                                             : filial + QStringLiteral(" - ") + fone;
    if (!compra && linha->TipoEntrega == QLatin1String("L"))
        topo += QStringLiteral(" - Loja Retirada: ") + linha->LojaRetira;
    pf.PEscreve(impressao::ExpandidoLiga, topo, 0, true);
    pf.PEscreve(impressao::ExpandidoDesliga,
                (compra ? QStringLiteral("CODUMENTO: ") : QStringLiteral("DOCUMENTO: ")) +
                    t.pedido.Documento + QStringLiteral(" - Via:(") + QString::number(via) + QLatin1Char(')'),
                0, false);
    const QDateTime faturado = cab.temColuna(u"DATAHORAFATURAMENTO") ? cab.dataHora(u"DATAHORAFATURAMENTO")
                               : cab.temColuna(u"DATAFATURA")        ? cab.dataHora(u"DATAFATURA")
                                                                     : QDateTime();
    const QString quando = faturado.isValid()
                               ? faturado.toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral(" HORA..: ") + faturado.toString(QStringLiteral("HH:mm"))
                               : sessao.DataMovAtual + QStringLiteral(" HORA..: ") +
                                     pf.relogio().time().toString(QStringLiteral("HH:mm:ss"));
    pf.PEscreve(QString(11, QLatin1Char(' ')) + QStringLiteral("DATA........: ") + quando, 35, true);
    pf.PEscreve(
        QStringLiteral("VENDEDOR.: ") +
            shell::nomePorCodigo(cx, shell::pesquisaVendedores(), texto(cab, u"CODVENDEDOR")).trimmed(),
        0, false);
    if (compra) {
        pf.PEscreve(QStringLiteral("PAGINA: ") + doisDigitos(paginaCompra) + QLatin1Char('/') +
                        doisDigitos(totalCompra),
                    71, true);
        fim();
        pf.PEscreve(impressao::ExpandidoLiga, QStringLiteral("PEDIDO DE ITENS COMPRAS"), 0, true);
        pf.PEscreve(impressao::ExpandidoDesliga, impressao::TPrintFast::FRepeteCaracter(u'-', 90), 0, true);
        pf.PEscreve(QStringLiteral("                                 OBSERVACAO DE COMPRA"), 0, true);
        pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'=', 90), 0, true);
    } else {
        pf.PEscreve(impressao::NegritoLiga,
                    QString(11, QLatin1Char(' ')) + QStringLiteral("DATA ENTREGA: ") + linha->DataEntrega, 35,
                    false);
        pf.PEscreve(impressao::NegritoDesliga,
                    QString(7, QLatin1Char(' ')) + QStringLiteral("PAGINA: ") + doisDigitos(linha->Pagina) +
                        QLatin1Char('/') + doisDigitos(t.ultimaPagina),
                    33, true);
        cliente();
        QString regra = QStringLiteral(
            "-------------------------------------P R O D U T O S--------------------------------------");
        QString titulos = QStringLiteral(
            "  CODIGO DESCRICAO                                       QUANTIDADE UNID  PR.UNIT    TOTAL");
        if (t.imprimeFabricante) {
            regra =
                QStringLiteral("-------------------------------------P R O D U T O S-----------------------"
                               "-----------------------------------------------");
            titulos =
                QStringLiteral("  CODIGO DESCRICAO                                        FABRICANTE       "
                               "              QUANTIDADE UNID  PR.UNIT    TOTAL");
        }
        if (t.imprimeEstoque) {
            regra += QStringLiteral("---------");
            titulos += QStringLiteral("  ESTOQUE");
        }
        pf.PEscreve(regra, 0, true);
        pf.PEscreve(titulos, 0, true);
        pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'=', largura), 0, true);
    }
    pf.PEscreve(impressao::ExpandidoLiga, QString(), 0, false);
    pf.PEscreve(impressao::ExpandidoDesliga, QString(), 38, true);
}

void Escritor::cliente()
{
    const QString codCliente = texto(cab, u"CODCLIENTE");
    const db::Resultado r = clientes::registroCliente(cx, codCliente);
    const auto campo = [&](QStringView nome) { return r.vazio() ? QString() : texto(r.primeira(), nome); };
    const QString nome = codCliente + QLatin1Char(' ') + campo(u"NOME");
    const QString obs = texto(cab, u"OBSDTENTREGA");
    if (!obs.isEmpty()) {
        pf.PEscreve(QStringLiteral("CLIENTE..: ") + nome.left(42), 0, false);
        pf.PEscreve(impressao::NegritoLiga, QStringLiteral("OBS. ENTREGA..: ") + obs, 46, true);
        pf.PEscreve(impressao::NegritoDesliga, QString(), 0, false);
    } else {
        pf.PEscreve(QStringLiteral("CLIENTE..: ") + nome, 0, true);
    }
    QString adicionais;
    if (!campo(u"CELULAR").isEmpty())
        adicionais = campo(u"PREFIXCELULAR") + QLatin1Char('-') + campo(u"CELULAR");
    for (const auto *livre : {u"CAMPOLIVRE2", u"CAMPOLIVRE3"})
        if (!campo(livre).isEmpty())
            adicionais += QStringLiteral(" / ") + campo(livre);
    const auto plano = [&](QStringView nome) {
        return t.enderecoPlano ? texto(*t.enderecoPlano, nome) : QString();
    };
    pf.PEscreve(QStringLiteral("ENDERECO.: ") + plano(u"ENDERECO").left(25), 0, false);
    pf.PEscreve(QStringLiteral("FONE..:") + campo(u"FONE") + QStringLiteral(" ADIC.: ") +
                    adicionais.trimmed(),
                37, true);
    pf.PEscreve(QStringLiteral("BAIRRO...: ") + plano(u"BAIRRO").left(25), 0, false);
    pf.PEscreve(
        QStringLiteral("CIDADE: ") +
            shell::nomePorCodigo(cx, cadastros::campos::pesquisaCidades(), plano(u"CODCIDADE")).trimmed() +
            QStringLiteral(" / ") + plano(u"ESTADO"),
        37, true);
}

QString Escritor::descricaoPrazo(const QString &codPrazo)
{
    if (codPrazo.isEmpty())
        return {};
    const db::Resultado r = cx.consultar(QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :PCODPRAZO"),
                                         {{QStringLiteral("PCODPRAZO"), codPrazo}});
    if (r.vazio())
        return {};
    const db::Linha &prazo = r.primeira();
    QString descricao = texto(prazo, u"DESCRICAO");
    const QString tipoVenda = texto(prazo, u"TIPOVENDA");
    const Parametros doc{{QStringLiteral("E"), t.pedido.CodEmpresa},
                         {QStringLiteral("D"), t.pedido.Documento},
                         {QStringLiteral("T"), t.pedido.Tipo}};
    // The financing and agreement tables belong to areas an installation may not have yet.
    if (tipoVenda == QLatin1String("2") || tipoVenda == QLatin1String("3")) {
        if (shell::FExisteTabela(cx, QStringLiteral("FINANCIAMENTO")) &&
            shell::FExisteCampo(cx, QStringLiteral("FINANCEIRA"), QStringLiteral("DESCRICAO"))) {
            const db::Resultado f = consulta(
                cx,
                QStringLiteral(
                    "SELECT F.DESCRICAO FROM FINANCIAMENTO X JOIN FINANCEIRA F ON F.CODFINANCEIRA = "
                    "X.CODFINANCEIRA WHERE X.CODEMPRESA = :E AND X.CODVENDA = :D AND X.TIPOVENDA = :T"),
                doc);
            if (!f.vazio())
                descricao = f.primeira().texto(u"DESCRICAO").trimmed();
        }
    } else if (texto(prazo, u"UTILIZACONVENIO") == QLatin1String("S")) {
        descricao.clear();
        const bool orc = t.pedido.orcamento();
        const QString tabela = orc ? QStringLiteral("ORCCONVENIO") : QStringLiteral("CONVENCEFAT");
        if (shell::FExisteTabela(cx, tabela)) {
            const QString sql =
                orc ? QStringLiteral(
                          "SELECT K.NOME FROM ORCCONVENIO X JOIN CARTCON K ON K.CODIGO = X.CODIGO WHERE "
                          "X.CODEMPRESA = :E AND X.CODORC = :D AND X.CODPRAZO = :P")
                    : QStringLiteral(
                          "SELECT K.NOME FROM CONVENCEFAT X JOIN CARTCON K ON K.CODIGO = X.CODIGO WHERE "
                          "X.CODEMPRESA = :E AND X.CODPEDIDO = :D AND X.TIPOPEDIDO = :T");
            Parametros par{doc[0], doc[1]};
            par.push_back(orc ? std::pair<QString, db::Valor>{QStringLiteral("P"), codPrazo} : doc[2]);
            const db::Resultado c = consulta(cx, sql, par);
            if (!c.vazio())
                descricao = c.primeira().texto(u"NOME").trimmed();
        }
    }
    return descricao;
}

void Escritor::parcelas(int primeira)
{
    for (int i = 0; i < 3; ++i) {
        const int n = primeira + i;
        const Decimal v = valor(cab, QStringLiteral("VLRPARC%1").arg(doisDigitos(n)));
        if (!(v > Decimal(0)))
            continue;
        pf.PEscreve(parcela(n), 17 * i, false);
        pf.PEscreve(mascara("###0.00", v), 9 + 17 * i, false);
    }
}

void Escritor::totais()
{
    const Decimal desconto =
        valor(cab, u"DESCONTOPERC") * t.totalProdutos / Decimal(100) + valor(cab, u"DESCONTOVALOR");
    const Decimal soma = valor(cab, u"FRETE") + t.totalProdutos - desconto - valor(cab, u"DESCONTODEVOL") +
                         valor(cab, u"TAXASERVICO");
    // The block only when the tickets hold the whole quote.
    if (!t.pedido.ImprimeTotais || shell::FArredonda(0, soma) != shell::FArredonda(0, valor(cab, u"TOTAL"))) {
        for (int i = 0; i < 9; ++i)
            fim();
        return;
    }
    const auto total = [&](const Decimal &v) { return mascara("###,##0.00", v); };
    pf.PEscreve(descricaoPrazo(texto(cab, u"CODPRAZO")), 0, false);
    pf.PEscreve(QStringLiteral("TOTAL PRODUTOS:"), 64, false);
    pf.PEscreve(total(t.totalProdutos), 80, true);
    parcelas(1);
    pf.PEscreve(QStringLiteral("(-) DESCONTO..:"), 64, false);
    pf.PEscreve(total(desconto), 80, true);
    pf.PEscreve(QStringLiteral("QTDE PARCELAS...:      ") + doisDigitos(texto(cab, u"NUMPARC").toInt()), 0,
                false);
    pf.PEscreve(QStringLiteral("(+) FRETE.....:"), 64, false);
    pf.PEscreve(total(valor(cab, u"FRETE")), 80, true);
    parcelas(4);
    pf.PEscreve(QStringLiteral("VALOR PARCELAS..: ") + mascara("###0.00", valor(cab, u"VLRPARC")), 0, false);
    pf.PEscreve(QStringLiteral("(-) DEVOLUCAO.:"), 64, false);
    pf.PEscreve(total(valor(cab, u"DESCONTODEVOL")), 80, true);
    const QString prazo2 = descricaoPrazo(texto(cab, u"CODPRAZO2"));
    if (!prazo2.isEmpty()) {
        pf.PEscreve(prazo2, 0, false);
        if (valor(cab, u"VLRPARC01_2") > Decimal(0)) {
            pf.PEscreve(parcela(1, QStringLiteral("_2")), 34, false);
            pf.PEscreve(mascara("###0.00", valor(cab, u"VLRPARC01_2")), 43, false);
        }
    }
    pf.PEscreve(QStringLiteral("VALOR ENTRADA...: ") + mascara("###0.00", valor(cab, u"VLRENTRADA")), 0,
                false);
    pf.PEscreve(QStringLiteral("(+)TX. SERVICO:"), 64, false);
    pf.PEscreve(total(valor(cab, u"TAXASERVICO")), 80, true);
    pf.PEscreve(primeiro(QStringLiteral("SELECT DESCFORMA FROM FORPGTO WHERE CODFORMA = :F"),
                         QStringLiteral("F"), texto(cab, u"CODFORMA"), u"DESCFORMA"),
                0, false);
    pf.PEscreve(QStringLiteral("----------"), 80, true);
    pf.PEscreve(QStringLiteral("FRETES:"), 0, false);
    for (int n = 1; n <= 3; ++n) {
        const QString local = texto(cab, QStringLiteral("CODLOCAL%1").arg(doisDigitos(n)));
        if (local.isEmpty())
            continue;
        const db::Resultado f = cx.consultar(QStringLiteral("SELECT * FROM TBFRETE WHERE CODLOCAL = :L"),
                                             {{QStringLiteral("L"), local}});
        if (f.vazio())
            continue;
        const Decimal qtde = valor(cab, QStringLiteral("QTDFRETE%1").arg(doisDigitos(n)));
        pf.PEscreve(mascara("##", qtde), 7, false);
        pf.PEscreve(texto(f.primeira(), u"DESCRICAO").left(35), 10, false);
        pf.PEscreve(total(valor(f.primeira(), u"FRETE") * qtde), 47, false);
    }
    pf.PEscreve(total(valor(cab, u"TOTAL")), 80, true);
    fim();
    fim();
}

void Escritor::escreve()
{
    const auto &linhas = t.linhas;
    int contagem = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaTicketEntrega &l = linhas[i];
        if (i == 0 || l.Via != linhas[i - 1].Via || l.Pagina != linhas[i - 1].Pagina) {
            cabecalho(&l, l.Via, 0, 0);
            contagem = 0;
        }
        QString linha = esquerda(l.TipoEntrega, 1) + QLatin1Char(' ') + esquerda(l.Codigo, 6) +
                        QLatin1Char(' ') + esquerda(l.Descricao, 48) + QLatin1Char(' ');
        if (t.imprimeFabricante)
            linha += esquerda(l.Fabricante, 32);
        linha += direita(QLatin1Char('(') + l.Quant + QLatin1Char(')'), 9) + QLatin1Char(' ') +
                 esquerda(l.Unid, 4) + QLatin1Char(' ') + direita(l.PrecoUnit, 8) + QLatin1Char(' ') +
                 direita(l.PrecoTotal, 8) + QLatin1Char(' ');
        if (t.imprimeEstoque)
            linha += direita(l.Estoque, 8);
        pf.PEscreve(linha, 0, true);
        ++contagem;
        const bool fimDaPagina =
            i + 1 == linhas.size() || linhas[i + 1].Via != l.Via || linhas[i + 1].Pagina != l.Pagina;
        if (!fimDaPagina)
            continue;
        for (; contagem < t.linhasPorPagina; ++contagem)
            fim();
        pf.PEscreve(impressao::TPrintFast::FRepeteCaracter(u'=', largura), 0, true);
        if (l.Pagina == t.ultimaPagina || i + 1 == linhas.size()) {
            if (t.pedido.orcamento())
                totais();
        } else if (t.pedido.orcamento()) {
            for (int n = 0; n < 9; ++n)
                fim();
        }
    }

    const QString observacao = texto(cab, u"OBSERVACAO");
    if (observacao.isEmpty() || !t.temCompra || t.viasObsCompra <= 0)
        return;
    QStringList texto80;
    for (const QString &paragrafo : observacao.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        QString resto = paragrafo.trimmed();
        while (!resto.isEmpty()) {
            texto80 << resto.left(80);
            resto = resto.mid(80);
        }
    }
    const int porPagina = 18;
    const int paginas = int((texto80.size() + porPagina - 1) / porPagina);
    for (int via = 1; via <= t.viasObsCompra; ++via)
        for (int pagina = 1; pagina <= paginas; ++pagina) {
            cabecalho(nullptr, via, pagina, paginas);
            int n = 0;
            for (; n < porPagina && (pagina - 1) * porPagina + n < texto80.size(); ++n)
                pf.PEscreve(texto80[(pagina - 1) * porPagina + n], 2, true);
            if (n == porPagina)
                fim();
            for (; n < porPagina; ++n)
                fim();
            fim();
            pf.PEscreve(
                QStringLiteral(
                    "    -----------------------   -----------------------   -----------------------"),
                0, true);
            pf.PEscreve(
                QStringLiteral("             Caixa                    Gerente                  Conferente"),
                0, true);
            fim();
            fim();
        }
}

} // namespace

void PEscreveTicketsEntrega(impressao::TPrintFast &pf, db::Conexao &conexao, shell::Sessao sessao,
                            const TicketsEntrega &tickets)
{
    if (!tickets.cabecalho)
        return;
    Escritor(pf, conexao, sessao, tickets).escreve();
}

void PMarcaDistribuicaoImpressa(db::Conexao &conexao, const PedidoTicketsEntrega &pedido)
{
    try {
        db::Transacao tr(conexao);
        conexao.executar(QStringLiteral("UPDATE ENTREGAC SET DISTRIBUICAOIMPRESSA = 'S' WHERE DOCUMENTO = "
                                        ":PDOCUMENTO AND CODEMPRESA = :PCODEMPRESA AND TIPO = :PTIPO"),
                         {{QStringLiteral("PDOCUMENTO"), pedido.Documento},
                          {QStringLiteral("PCODEMPRESA"), pedido.CodEmpresa},
                          {QStringLiteral("PTIPO"), pedido.Tipo}});
        tr.confirmar();
    } catch (const std::exception &) {
        // The tickets are out; a mark that could not be written is not worth stopping the sale for.
    }
}

} // namespace entregas
