#include "pdv/impressao/CargaImpressaoPedido.h"

#include "clients/AcessoCliente.h"
#include "orders/Pedidos.h"
#include "pdv/GradesPdv.h"
#include "pdv/KitsPdv.h"
#include "pdv/ManutencaoGrid.h"
#include "products/Produto.h"
#include "shell/db/Conexao.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Parcelas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <map>

namespace pdv {

namespace {

using P = db::ListaParametros;

// A column's value as the layout reads it: numbers with the decimal comma and no thousands mark.
QString textoDoValor(const db::Valor &v)
{
    if (const Decimal *d = std::get_if<Decimal>(&v))
        return d->normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
    if (const double *r = std::get_if<double>(&v))
        return Decimal::doDouble(*r).normalizado().texto().replace(QLatin1Char('.'), QLatin1Char(','));
    return db::paraTexto(v);
}

LinhaFonte linhaFonte(const db::Linha &l)
{
    LinhaFonte f;
    const QStringList &nomes = l.colunas().nomes();
    for (int i = 0; i < nomes.size(); ++i)
        f[nomes[i].toUpper()] = textoDoValor(l.valor(i));
    return f;
}

FonteImpressao fonte(const db::Resultado &r)
{
    FonteImpressao linhas;
    for (const db::Linha &l : r)
        linhas.push_back(linhaFonte(l));
    return linhas;
}

FonteImpressao fonte(db::Conexao &c, const QString &sql, const P &parametros)
{
    return fonte(c.consultar(sql, parametros));
}

QString campo(const FonteImpressao &f, const char *nome)
{
    if (f.empty())
        return {};
    const auto it = f.front().find(QString::fromLatin1(nome));
    return it == f.front().end() ? QString() : it->second;
}

// The product's own rows an item's layout fields may name, read once per product and grade.
class FontesProduto
{
public:
    FontesProduto(db::Conexao &c, QString codEmpresa) : c(c), empresa(std::move(codEmpresa)) {}

    void preenche(ItemImpressaoPedido &item, const QString &codProd, const QString &codGrade)
    {
        auto it = produtos.find(codProd);
        if (it == produtos.end()) {
            std::map<QString, FonteImpressao> f;
            f[QStringLiteral("PRODUTO")] =
                fonte(c, QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :P"),
                      {{QStringLiteral("P"), codProd}});
            const FonteImpressao &p = f[QStringLiteral("PRODUTO")];
            f[QStringLiteral("FORNECE")] =
                fonte(c, QStringLiteral("SELECT * FROM FORNECE WHERE CODFORNEC = :P"),
                      {{QStringLiteral("P"), campo(p, "PRINCIPALFORNEC")}});
            f[QStringLiteral("CADFABR")] =
                fonte(c, QStringLiteral("SELECT * FROM CADFABR WHERE CODFABRIC = :P"),
                      {{QStringLiteral("P"), campo(p, "CODFABRIC")}});
            f[QStringLiteral("LOCPROD")] =
                fonte(c, QStringLiteral("SELECT * FROM LOCPROD WHERE CODLOCAL = :P"),
                      {{QStringLiteral("P"), campo(p, "CODLOCAL")}});
            it = produtos.emplace(codProd, std::move(f)).first;
            extras.emplace(codProd, leExtras(codProd));
        }
        for (const auto &[nome, linhas] : it->second)
            item.fontes[nome] = linhas;
        const Extras &e = extras.at(codProd);
        item.peso = e.peso;
        item.multiplo = e.multiplo;
        item.unidadeMultiplo = e.unidadeMultiplo;
        item.descricaoGrupo = e.grupo;
        item.descricaoSubgrupo = e.subgrupo;
        item.tipoProduto = e.tipoFornecedor;
        item.descricaoGrade = FDescricaoGrade(c, codProd, shell::FZeroEsquerda(codGrade.trimmed(), 4));
        item.fontes[QStringLiteral("COMPPROD")] = fonte(
            c,
            QStringLiteral("SELECT * FROM COMPPROD WHERE CODEMPRESA = :F AND CODPROD = :P AND CODGRADE = :G"),
            {{QStringLiteral("F"), empresa},
             {QStringLiteral("P"), codProd},
             {QStringLiteral("G"), shell::FZeroEsquerda(codGrade.trimmed(), 4)}});
    }

    QString tipoProd(const QString &codProd) const
    {
        const auto it = produtos.find(codProd);
        return it == produtos.end() ? QString() : campo(it->second.at(QStringLiteral("PRODUTO")), "TIPOPROD");
    }

private:
    struct Extras
    {
        Decimal peso, multiplo;
        QString unidadeMultiplo, grupo, subgrupo, tipoFornecedor;
    };
    Extras leExtras(const QString &codProd)
    {
        Extras e;
        const db::Resultado r = c.consultar(
            QStringLiteral(
                "SELECT P.PESO, P.MULTIPLO, P.UNIDADEMULTIPLO, (SELECT G.DESCRICAO FROM GRUPROD G WHERE "
                "G.CODGRUPO = P.CODGRUPO) AS GRUPO, (SELECT S.DESCRICAO FROM SUBGRUP S WHERE S.CODGRUPO = "
                "P.CODGRUPO AND S.CODSUBGRUPO = P.CODSUBGRUPO) AS SUBGRUPO, (SELECT T.DESCTIPO FROM TIPOFOR "
                "T "
                "INNER JOIN FORNECE F ON T.CODTIPO = F.CODTIPO WHERE F.CODFORNEC = P.PRINCIPALFORNEC) AS "
                "TIPO "
                "FROM PRODUTO P WHERE P.CODPROD = :P"),
            {{QStringLiteral("P"), codProd}});
        if (r.vazio())
            return e;
        const db::Linha &l = r.primeira();
        e.peso = l.decimal(u"PESO");
        e.multiplo = l.decimal(u"MULTIPLO");
        e.unidadeMultiplo = l.texto(u"UNIDADEMULTIPLO");
        e.grupo = l.texto(u"GRUPO");
        e.subgrupo = l.texto(u"SUBGRUPO");
        e.tipoFornecedor = l.texto(u"TIPO");
        return e;
    }

    db::Conexao &c;
    QString empresa;
    std::map<QString, std::map<QString, FonteImpressao>> produtos;
    std::map<QString, Extras> extras;
};

// The lines under a kit item: the components stored with the order, with their prices, when the kit
// is priced by them (PARAPDV.PrecoKit); otherwise, or without stored rows, the standard ones.
std::vector<ComponenteKitImpressao> componentesKit(db::Conexao &c, const PedidoImpressao &pedido,
                                                   const QString &numero, const QString &codKit,
                                                   const Decimal &quantidade, bool precoKit)
{
    std::vector<ComponenteKitImpressao> componentes;
    const auto componente = [&](const QString &codProd, const Decimal &q,
                                const std::optional<Decimal> &preco) {
        const std::optional<produtos::Produto> p = produtos::FLeProduto(c, codProd);
        componentes.push_back({p ? p->descricao : QString(), p ? p->unidadeSaida : QString(), q, preco});
    };
    if (precoKit)
        for (const db::Linha &l : c.consultar(
                 QStringLiteral(
                     "SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM PEDIDOIKIT WHERE CODEMPRESA = :F AND "
                     "TIPOPEDIDO = :T AND CODPEDIDO = :P AND CODKIT = :K ORDER BY CODPROD"),
                 {{QStringLiteral("F"), pedido.codEmpresa},
                  {QStringLiteral("T"), pedido.tipoPedido},
                  {QStringLiteral("P"), numero},
                  {QStringLiteral("K"), codKit}}))
            componente(l.texto(u"CODPROD"), l.decimal(u"QUANTIDADE"), l.decimal(u"PRECOUNIT"));
    if (componentes.empty())
        for (const auto &[cod, porKit] : FComponentesKitPadrao(c, codKit))
            componente(cod, porKit * quantidade, std::nullopt);
    return componentes;
}

// The serials of the exchange order given back for a product, each valued at the exchange order's
// first row of that product.
std::vector<PermutaImpressao> permutas(db::Conexao &c, const QString &filial, const QString &tipo,
                                       const QString &codTroca, const QString &codProd)
{
    std::vector<PermutaImpressao> r;
    // The first grade's row.
    const db::Resultado valor =
        pedidos::FLe(c, pedidos::Tabela::Itens, {filial, tipo, codTroca},
                     {{QStringLiteral("CODPROD"), codProd}}, {QStringLiteral("CODGRADE")});
    const Decimal v = valor.vazio()
                          ? Decimal()
                          : valor.primeira().decimal(u"QUANTIDADE") * valor.primeira().decimal(u"PRECOUNIT");
    const std::optional<produtos::Produto> p = produtos::FLeProduto(c, codProd);
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :F AND TIPOMOV = '09' "
                                    "AND DOCUMENTO = :D AND CODPROD = :C ORDER BY NUMSERIE"),
                     {{QStringLiteral("F"), filial},
                      {QStringLiteral("D"), codTroca},
                      {QStringLiteral("C"), codProd}}))
        r.push_back({p ? p->descricao : QString(), l.texto(u"NUMSERIE").trimmed(), v});
    return r;
}

// The client's open receivables around the order's date: overdue (with interest and fine up to the
// movement date), open before and issued from the sale on.
void debitosCliente(db::Conexao &c, DadosImpressaoPedido &d, const QString &codCliente,
                    const QDate &dataPedido, const QDate &dataMovimento, const QString &numDocOrig)
{
    if (codCliente.trimmed().isEmpty() || !dataPedido.isValid())
        return;
    const shell::ParamJuros juros = shell::PCarregaParamJuros(c);
    for (const db::Linha &l : c.consultar(
             QStringLiteral(
                 "SELECT CODEMPRESA, TIPODOCTO, CODDOCTO, SITUACAO, DT_EMISSAO, DT_VENCIMENTO, NUMDOCORIG, "
                 "COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
                 "COALESCE(VALORDEVOL, 0) AS SALDO FROM DOCUREC WHERE CODCLIENTE = :C AND SITUACAO IN "
                 "('1', '3', '5') ORDER BY CODDOCTO, DT_VENCIMENTO"),
             {{QStringLiteral("C"), codCliente}})) {
        const Decimal saldo = l.decimal(u"SALDO");
        const QDate emissao = l.data(u"DT_EMISSAO"), vencimento = l.data(u"DT_VENCIMENTO");
        if (vencimento.isValid() && vencimento < dataPedido) {
            const shell::Encargos e = shell::PCalculaEncargosAtraso(
                c, juros, l.texto(u"SITUACAO"), l.texto(u"CODEMPRESA"), l.texto(u"TIPODOCTO"), vencimento,
                dataMovimento, saldo, l.texto(u"CODDOCTO"), codCliente);
            d.totDebitoAntesVenda = d.totDebitoAntesVenda + saldo + e.juros + e.multa;
        }
        if (emissao.isValid() && emissao <= dataPedido && vencimento.isValid() && vencimento >= dataPedido &&
            l.texto(u"NUMDOCORIG").trimmed() != numDocOrig)
            d.totAbertoAntesVenda = d.totAbertoAntesVenda + saldo;
        if (emissao.isValid() && emissao >= dataPedido)
            d.totAbertoAposVenda = d.totAbertoAposVenda + saldo;
    }
}

} // namespace

std::vector<LinhaLayout> FCarregaLayoutImpressao(db::Conexao &conexao, const QString &tabela)
{
    const QString nome = tabela.trimmed().toUpper();
    if (nome != QLatin1String("TABPDV") && nome != QLatin1String("TABPDV2"))
        throw shell::ErroNegocio(QStringLiteral("Tabela de impressão inválida: ") + tabela);
    std::vector<LinhaLayout> layout;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT * FROM ") + nome + QStringLiteral(" ORDER BY POSICAO"))) {
        LinhaLayout r = FLinhaLayout(l);
        r.fixo = l.texto(u"FIXO") == QLatin1String("S");
        r.dadoProduto = l.texto(u"DADOPRODUTO") == QLatin1String("S");
        r.dadoUltimaPagina = l.texto(u"DADOULTIMAPAGINA") == QLatin1String("S");
        r.soImprimeNaPrimeira = l.texto(u"SOIMPRIMENAPRIMEIRA") == QLatin1String("S");
        r.manterEspacos = l.texto(u"MANTERESPACOS") != QLatin1String("N");
        layout.push_back(r);
    }
    return layout;
}

std::vector<ChequeImpressao> FCarregaChequesPedido(db::Conexao &conexao, const PedidoImpressao &pedido)
{
    std::vector<ChequeImpressao> cheques;
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT DT_ENTRADA, NUMCHEQUE, VLRCHEQUE FROM PRETERC WHERE CODEMPRESA = :F AND "
                       "NUMDOCORIG = :D"),
        {{QStringLiteral("F"), pedido.codEmpresa},
         {QStringLiteral("D"), pedido.tipoPedido + shell::FZeroEsquerda(pedido.codPedido, 8)}});
    for (const db::Linha &l : r) {
        if (cheques.size() >= std::size_t(kMaxChequesImpressao))
            break;
        ChequeImpressao ch;
        ch.dtEntrada = l.texto(u"DT_ENTRADA").left(10);
        ch.numCheque = l.texto(u"NUMCHEQUE").left(10);
        ch.valor = l.decimal(u"VLRCHEQUE");
        cheques.push_back(ch);
    }
    return cheques;
}

DadosImpressaoPedido FCarregaDadosImpressaoPedido(db::Conexao &conexao, const PedidoImpressao &pedido,
                                                  const OpcoesCargaImpressao &opcoes)
{
    const QString filial = pedido.codEmpresa;
    const QString codPedido = shell::FZeroEsquerda(pedido.codPedido.trimmed(), 8);
    const P chave = {{QStringLiteral("F"), filial},
                     {QStringLiteral("T"), pedido.tipoPedido},
                     {QStringLiteral("P"), codPedido}};
    DadosImpressaoPedido d;
    d.numeroVias = opcoes.numeroVias;
    const db::Resultado rc =
        pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, {filial, pedido.tipoPedido, codPedido});
    if (rc.vazio())
        throw shell::ErroNegocio(QStringLiteral("Pedido ") + codPedido + QStringLiteral(" não encontrado."));
    const db::Linha &c = rc.primeira();
    d.fontes[QStringLiteral("PEDIDOC")] = {linhaFonte(c)};
    const auto um = [&](const char *nome, const QString &sql, const P &p) {
        d.fontes[QString::fromLatin1(nome)] = fonte(conexao, sql, p);
    };
    for (const db::Linha &l : clientes::registroCliente(conexao, c.texto(u"CODCLIENTE")))
        d.fontes[QStringLiteral("CLIENTE")].push_back(linhaFonte(l));
    const FonteImpressao &cliente = d.fontes[QStringLiteral("CLIENTE")];
    um("CIDADES", QStringLiteral("SELECT * FROM CIDADES WHERE CODCIDADE IN (:A, :B, :C)"),
       {{QStringLiteral("A"), campo(cliente, "CODCIDADE")},
        {QStringLiteral("B"), campo(cliente, "CODCIDADEENT")},
        {QStringLiteral("C"), campo(cliente, "CODCIDADECOB")}});
    // The order's seller first: a field without a key reads the first row.
    um("VENDEND",
       QStringLiteral("SELECT * FROM VENDEND WHERE CODVENDEDOR IN (:A, :B) ORDER BY CASE WHEN CODVENDEDOR = "
                      ":A THEN 0 ELSE 1 END"),
       {{QStringLiteral("A"), c.texto(u"CODVENDEDOR")}, {QStringLiteral("B"), c.texto(u"CODVENDEDOR2")}});
    um("CONDPAG", QStringLiteral("SELECT * FROM CONDPAG WHERE CODPRAZO = :P"),
       {{QStringLiteral("P"), c.texto(u"CODPRAZO")}});
    um("TRANSPT", QStringLiteral("SELECT * FROM TRANSPT WHERE CODTRANSPT = :P"),
       {{QStringLiteral("P"), c.texto(u"CODTRANSPT")}});
    um("TBFRETE", QStringLiteral("SELECT * FROM TBFRETE WHERE CODLOCAL = :P"),
       {{QStringLiteral("P"), c.texto(u"CODLOCAL")}});
    um("TIPOVENDA", QStringLiteral("SELECT * FROM TIPOVENDA WHERE CODTVENDA = :P"),
       {{QStringLiteral("P"), c.texto(u"CODTVENDA")}});
    um("PARAMPDV", QStringLiteral("SELECT * FROM PARAMPDV WHERE CODEMPRESA = :F"),
       {{QStringLiteral("F"), filial}});
    um("FILIAIS", QStringLiteral("SELECT * FROM FILIAIS WHERE CODEMPRESA = :F"),
       {{QStringLiteral("F"), filial}});
    const db::Resultado rf = conexao.consultar(
        QStringLiteral("SELECT * FROM ENCEFAT WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
        chave);
    for (const db::Linha &l : rf)
        d.fontes[QStringLiteral("ENCEFAT")].push_back(linhaFonte(l));
    d.enceFatEncontrado = !rf.vazio();
    um("FINANCIAMENTO",
       QStringLiteral(
           "SELECT * FROM FINANCIAMENTO WHERE CODEMPRESA = :F AND CODVENDA = :P AND TIPOVENDA = :T"),
       chave);
    um("ORCCABE", QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :F AND CODORC = :P"),
       {{QStringLiteral("F"), c.texto(u"CODEMPRESAORC")}, {QStringLiteral("P"), c.texto(u"CODORC")}});
    const QString codTroca = c.texto(u"CODPEDIDOTROCA").trimmed();
    d.fontes[QStringLiteral("PEDIDOCTROCA")] =
        fonte(pedidos::FLe(conexao, pedidos::Tabela::Cabecalho, {filial, pedido.tipoPedido, codTroca}));

    // The items: every item counts in the totals; the second document prints its groups only.
    const bool controleSerie = shell::FParametroSim(conexao, "PARAFAT", "CONTROLESERIE");
    const QString precoKitTexto = shell::FValorParametro(conexao, "PARAPDV", "PRECOKIT");
    const bool precoKit = !precoKitTexto.isEmpty() && precoKitTexto != QLatin1String("0");
    FontesProduto produtos(conexao, filial);
    const auto itens = [&](const QString &numero, const QStringList &grupos, bool troca) {
        FiltroPedidoI filtro;
        filtro.codEmpresa = filial;
        filtro.tipoPedido = pedido.tipoPedido;
        filtro.codPedido = numero;
        filtro.grupos = grupos;
        for (const db::Linha &l : FMontaSQLPedidoI(conexao, filtro)) {
            ItemImpressaoPedido i;
            i.fontes[QStringLiteral("PEDIDOI")] = {linhaFonte(l)};
            const QString codProd = l.texto(u"CODPROD");
            produtos.preenche(i, codProd, l.texto(u"CODGRADE"));
            i.quantidade = l.decimal(u"QUANTIDADE");
            i.precoUnit = l.decimal(u"PRECOUNIT");
            i.descontoVlr = l.decimal(u"DESCONTOVLR");
            i.troca = troca;
            i.codProd = codProd;
            i.codGrade = l.texto(u"CODGRADE");
            i.unidadeSaida = l.texto(u"UNIDADESAIDA");
            for (const db::Linha &lote : conexao.consultar(
                     QStringLiteral(
                         "SELECT CODLOTE, QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :F AND TIPOMOV = :T "
                         "AND DOCUMENTO = :D AND CODPROD = :P ORDER BY CODLOTE"),
                     {{QStringLiteral("F"), filial},
                      {QStringLiteral("T"), pedido.tipoPedido},
                      {QStringLiteral("D"), numero},
                      {QStringLiteral("P"), codProd}}))
                i.lotes.push_back({lote.texto(u"CODLOTE"), lote.decimal(u"QUANTIDADE")});
            for (const db::Linha &s : conexao.consultar(
                     QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :F AND TIPOMOV = :T AND "
                                    "DOCUMENTO = :D AND CODPROD = :P ORDER BY NUMSERIE"),
                     {{QStringLiteral("F"), filial},
                      {QStringLiteral("T"), troca ? QStringLiteral("09") : pedido.tipoPedido},
                      {QStringLiteral("D"), numero},
                      {QStringLiteral("P"), codProd}}))
                i.series << s.texto(u"NUMSERIE").trimmed();
            if (!troca && !codTroca.isEmpty())
                i.permutas = permutas(conexao, filial, pedido.tipoPedido, codTroca, codProd);
            const db::Resultado avulsa =
                pedidos::FLe(conexao, pedidos::Tabela::NaoCadastrados, {filial, pedido.tipoPedido, numero},
                             {{QStringLiteral("CODPROD"), codProd}});
            if (!avulsa.vazio())
                i.descricaoAvulsa =
                    QStringList{avulsa.primeira().texto(u"LINHA1"), avulsa.primeira().texto(u"LINHA2"),
                                avulsa.primeira().texto(u"LINHA3")};
            i.componentesKit = componentesKit(conexao, pedido, numero, codProd, i.quantidade, precoKit);
            i.serieSemPreco =
                controleSerie && produtos.tipoProd(codProd) == QLatin1String("S") && i.precoUnit.zero();
            d.itens.push_back(std::move(i));
        }
    };
    itens(codPedido, opcoes.gruposProduto, false);
    // The interpreter prints the exchange order's items only when the layout asks for them.
    d.codPedidoTroca = codTroca;
    if (!codTroca.isEmpty()) {
        itens(codTroca, opcoes.gruposProduto, true);
        for (const db::Linha &l :
             pedidos::FLeColunas(conexao, pedidos::Tabela::Itens, {filial, pedido.tipoPedido, codTroca},
                                 {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"),
                                  QStringLiteral("QUANTIDADE"), QStringLiteral("PRECOUNIT")}))
            d.quantidadesTroca.push_back({l.texto(u"CODPROD"), l.texto(u"CODGRADE"), l.decimal(u"QUANTIDADE"),
                                          l.decimal(u"PRECOUNIT")});
    }

    // Totals of the whole order (the group filter does not change them).
    const db::Resultado todos = pedidos::FLeColunas(
        conexao, pedidos::Tabela::Itens, {filial, pedido.tipoPedido, codPedido},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("PRECOUNIT"), QStringLiteral("DESCONTOVLR")});
    Decimal liquido;
    for (const db::Linha &l : todos)
        liquido = liquido + (l.decimal(u"PRECOUNIT") - l.decimal(u"DESCONTOVLR")) * l.decimal(u"QUANTIDADE");
    int decimaisPreco = shell::FValorParametro(conexao, "PARAFAT", "DECIMAISPRECOSPRODUTO").toInt();
    if (decimaisPreco <= 0)
        decimaisPreco = 2;
    d.totalLiq = shell::FArredonda(decimaisPreco, liquido);
    const Decimal perc = c.decimal(u"DESCONTOPERC"), vlr = c.decimal(u"DESCONTOVLR"),
                  descTroca = c.decimal(u"DESCONTOTROCA"), frete = c.decimal(u"FRETE");
    d.desconto = perc * d.totalLiq / Decimal(100) + vlr + descTroca;
    shell::TotalPedidoArgs a;
    a.codEmpresa = filial;
    a.tipoPedido = pedido.tipoPedido;
    a.codPedido = codPedido;
    a.aplicaDesconto = true;
    a.descontoPerc = perc;
    a.descontoVlr = vlr;
    a.frete = frete;
    a.tipoFrete = c.texto(u"TIPOFRETE");
    a.decimais = 2;
    Decimal total = shell::FArredonda(2, shell::FTotalPedido(conexao, a));
    if (shell::FParametroSim(conexao, "PARAFAT", "NAOINSEREFRETE"))
        total = total - frete;
    total = total + c.decimal(u"VLRACRESCIMO") - c.decimal(u"DESCCREDITO") - descTroca;
    d.totalPedido =
        total < Decimal::deTexto(QStringLiteral("0.00001")).value_or(Decimal()) ? Decimal() : total;

    // The payment text from the closing record and its agreements.
    std::optional<PagamentosEncerramento> pagamentos;
    if (d.enceFatEncontrado) {
        const db::Linha &e = rf.primeira();
        PagamentosEncerramento p;
        p.vlrCheque = e.decimal(u"VLRCHEQUE");
        p.vlrChPreDatado = e.decimal(u"VLRCHPREDATADO");
        p.vlrFinanc = e.decimal(u"VLRFINANC");
        p.vlrConvenio = e.decimal(u"VLRCONVENIO");
        p.vlrReceber = e.decimal(u"VLRRECEBER");
        p.vlrDinheiro = e.decimal(u"VLRDINHEIRO");
        const db::Resultado conv = conexao.consultar(
            QStringLiteral(
                "SELECT (SELECT NOME FROM CARTCON WHERE CARTCON.CODIGO = CONVENCEFAT.CONVENIO) AS NOME "
                "FROM CONVENCEFAT WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
            chave);
        for (const db::Linha &l : conv)
            p.convenios << l.texto(u"NOME");
        if (conv.vazio() && !e.texto(u"CONVENIO").trimmed().isEmpty()) {
            const db::Resultado n =
                conexao.consultar(QStringLiteral("SELECT NOME FROM CARTCON WHERE CODIGO = :C"),
                                  {{QStringLiteral("C"), e.texto(u"CONVENIO")}});
            p.convenios << (n.vazio() ? QString() : n.primeira().texto(u"NOME"));
        }
        pagamentos = p;
    }
    d.formaPagamento = FFormaPagamento(pagamentos, c.texto(u"CODPRAZO").trimmed(),
                                       campo(d.fontes[QStringLiteral("CONDPAG")], "DESCRICAO").trimmed());

    // The header rows the interpreter works out from these.
    const db::Resultado extras = conexao.consultar(
        QStringLiteral(
            "SELECT (SELECT TPOPERACAO FROM CDOPERC WHERE CODOPER = :O) AS TPOPERACAO, (SELECT GERAREC FROM "
            "CDOPERC WHERE CODOPER = :O) AS GERAREC, (SELECT NOME FROM "
            "VENDEND "
            "WHERE CODVENDEDOR = :V2) AS VENDEDOR2, (SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CE) AS "
            "CIDADEENT, (SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CC) AS CIDADECOB, (SELECT "
            "SUM(I.QUANTIDADE) "
            "FROM PEDIDOI I WHERE I.CODEMPRESA = :F AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P) AS "
            "QUANTIDADE, "
            "(SELECT SUM(I.QUANTIDADE * PR.PESO) FROM PEDIDOI I LEFT JOIN PRODUTO PR ON PR.CODPROD = "
            "I.CODPROD "
            "WHERE I.CODEMPRESA = :F AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P) AS PESO, (SELECT "
            "SUM(VALORMOVIMENTO) FROM CREDITOS WHERE CODEMPRESA = :F AND TIPODOCUMENTO = :T AND DOCUMENTO = "
            ":P AND "
            "CODCLIENTE = :CLI AND TIPOREGISTRO = 'C') AS CREDITOS FROM RDB$DATABASE"),
        {{QStringLiteral("O"), c.texto(u"CODOPER")},
         {QStringLiteral("V2"), c.texto(u"CODVENDEDOR2").trimmed()},
         {QStringLiteral("CE"), campo(cliente, "CODCIDADEENT")},
         {QStringLiteral("CC"), campo(cliente, "CODCIDADECOB")},
         {QStringLiteral("F"), filial},
         {QStringLiteral("T"), pedido.tipoPedido},
         {QStringLiteral("P"), codPedido},
         {QStringLiteral("CLI"), c.texto(u"CODCLIENTE")}});
    const db::Linha &x = extras.primeira();
    d.tpOperacao = x.texto(u"TPOPERACAO");
    const auto achado = [&x](const char16_t *coluna) {
        return x.nulo(coluna) ? std::nullopt : std::optional<QString>(x.texto(coluna));
    };
    d.nomeVendedor2 = achado(u"VENDEDOR2");
    d.cidadeEntrega = achado(u"CIDADEENT");
    d.cidadeCobranca = achado(u"CIDADECOB");
    d.totalQuantidade = x.decimal(u"QUANTIDADE");
    d.totalPeso = x.decimal(u"PESO");
    d.creditosGerados = x.decimal(u"CREDITOS");
    d.validarMultiplos = shell::FParametroSim(conexao, "PARAPDV", "VALIDARMULTIPLOS");
    d.imprimeConveniosPedido = opcoes.imprimeConveniosPedido;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT (SELECT NOME FROM CARTCON WHERE CARTCON.CODIGO = CONVENCEFAT.CONVENIO) AS NOME, "
                 "VALOR FROM CONVENCEFAT WHERE CODEMPRESA = :F AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
             chave))
        d.convenios << FLinhaConvenio(l.texto(u"NOME"), l.decimal(u"VALOR"));

    std::vector<TituloImpressao> titulos;
    const QString codPrazo = c.texto(u"CODPRAZO").trimmed();
    if (x.texto(u"GERAREC") == QLatin1String("S")) {
        // "N": only the order's client's titles, not those another client took over.
        const bool doCliente =
            shell::FValorParametro(conexao, "PARAPDV", "IMPRIMIRPARCELAFORMAPGTO").trimmed() ==
            QLatin1String("N");
        for (const db::Linha &l : conexao.consultarComPresentes(
                 QStringLiteral(
                     "SELECT CODDOCTO, DT_EMISSAO, DT_VENCIMENTO, VALORDOCTO, VALORDESC FROM DOCUREC WHERE "
                     "CODEMPRESA = :F AND NUMDOCORIG = :D%1 ORDER BY DT_VENCIMENTO, CODDOCTO")
                     .arg(doCliente ? QStringLiteral(" AND CODCLIENTE = :C") : QString()),
                 {{QStringLiteral("F"), filial},
                  {QStringLiteral("D"), pedido.tipoPedido + codPedido},
                  {QStringLiteral("C"), c.texto(u"CODCLIENTE")}}))
            titulos.push_back({l.texto(u"CODDOCTO"), l.data(u"DT_EMISSAO"), l.data(u"DT_VENCIMENTO"),
                               l.decimal(u"VALORDOCTO"), l.decimal(u"VALORDESC")});
    } else if (!codPrazo.isEmpty()) {
        // No titles are written: the term's instalments as they would be, on every page.
        shell::Sessao s;
        s.CodEmpresaAtual = filial;
        s.DataMovAtual = opcoes.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
        const QDate dataPedido = c.data(u"DATAPEDIDO");
        for (const shell::Parcela &p :
             shell::PGeraParcelas(conexao, s, codPrazo, pedido.tipoPedido + codPedido,
                                  c.decimal(u"TOTALPEDIDO") - c.decimal(u"DESCONTOTROCA"),
                                  (dataPedido.isValid() ? dataPedido : opcoes.dataMovimento)
                                      .toString(QStringLiteral("dd/MM/yyyy")),
                                  Decimal(), {}))
            titulos.push_back({p.codDocto, opcoes.dataMovimento, p.vencimento, p.valor, Decimal()});
        d.receberEmTodasPaginas = true;
    }
    d.receber = MatrizDocuRec(titulos);
    const db::Resultado motorista = conexao.consultar(
        QStringLiteral("SELECT M.NOMEMOTORISTA FROM MOTORISTAS M INNER JOIN CONTROLEENTREGA E ON "
                       "E.CODMOTORISTA = M.CODMOTORISTA WHERE E.CODEMPRESA = :F AND E.TIPOPEDIDO = :T AND "
                       "E.CODPEDIDO = :P GROUP BY M.NOMEMOTORISTA"),
        chave);
    if (!motorista.vazio())
        d.nomeMotorista = motorista.primeira().texto(u"NOMEMOTORISTA");
    debitosCliente(conexao, d, c.texto(u"CODCLIENTE"), c.data(u"DATAPEDIDO"), opcoes.dataMovimento,
                   pedido.tipoPedido + codPedido);
    d.cheques = FCarregaChequesPedido(conexao, {filial, codPedido, pedido.tipoPedido});
    d.dataEmissao = opcoes.dataMovimento.toString(QStringLiteral("dd/MM/yyyy"));
    const QString masc = shell::FValorParametro(conexao, "PARAFAT", "MASCPRECO").trimmed();
    if (!masc.isEmpty())
        d.mascPreco = masc;
    return d;
}

} // namespace pdv
