#include "pdv/relatorios/FechamentoVendas.h"

#include "orders/Pedidos.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <map>
#include <vector>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

// Amounts of the columns: right-aligned in 13.
QString valor(const Decimal &v)
{
    return shell::FFormataNumero(S("##,###,##0.00"), v);
}

// Amounts inside the payment text: as formatted, no blanks in front.
QString texto(const Decimal &v)
{
    return shell::FFormataNumero(S("#,##0.00"), v).trimmed();
}

// The purchases: a leading minus, 15 characters.
QString compras(const Decimal &v)
{
    return (S("-") + shell::FFormataNumero(S("#,###,##0.00"), v).trimmed()).rightJustified(15);
}

struct TotalNomeado
{
    QString codigo, descricao;
    Decimal valor;
};

// Rows kept in the order their codes first appeared.
void acumula(std::vector<TotalNomeado> &totais, const QString &codigo, const QString &descricao,
             const Decimal &v)
{
    for (TotalNomeado &t : totais)
        if (t.codigo == codigo) {
            t.valor += v;
            return;
        }
    totais.push_back({codigo, descricao, v});
}

class Impressao
{
public:
    Impressao(db::Conexao &conexao, impressao::TPrintFast &pf, const FaixaFechaVd &faixa)
        : cx(conexao), pf(pf), faixa(faixa)
    {
    }

    void pedidosFechados(const db::Resultado &pedidos, const std::function<void(int)> &progresso);
    void totais();
    void naoFaturados();
    void porGrupo();
    void porServico();

private:
    void cabecalhoPedido(const db::Linha &p, int colunaTotal = -1);
    // The items of one order; serials of the movement type when `tipoMovSerie` is given.
    void itens(const QString &empresa, const QString &tipo, const QString &pedido, const QString &cliente,
               const QString &tipoMovSerie, const QString &docSerie, bool linhaEmBranco = true);
    void seriais(const QString &empresa, const QString &produto, const QString &tipoMov,
                 const QString &documento);
    QString nome(const char *sql, const QString &codigo, const char *coluna = "NOME");
    std::optional<db::Linha> financiamento(const db::Linha &p);

    db::Conexao &cx;
    impressao::TPrintFast &pf;
    const FaixaFechaVd &faixa;

    Decimal totalListado, totalPagamentos, totalTrocas, dinheiro, receber, cheque, chequePre;
    std::vector<TotalNomeado> convenios, financeiras;
};

QString Impressao::nome(const char *sql, const QString &codigo, const char *coluna)
{
    const db::Resultado r = cx.consultar(S(sql), {{S("PC"), codigo}});
    return r.vazio() ? QString() : r.primeira().texto(QString::fromLatin1(coluna)).trimmed();
}

void Impressao::cabecalhoPedido(const db::Linha &p, int colunaTotal)
{
    const QString cliente = p.texto(u"CODCLIENTE").trimmed();
    pf.PEscreve(p.data(u"DATAPEDIDO").toString(S("dd/MM/yyyy")), 0, false);
    pf.PEscreve(p.texto(u"TIPOPEDIDO").trimmed(), 12, false);
    pf.PEscreve(p.texto(u"CODPEDIDO").trimmed(), 23, false);
    pf.PEscreve(cliente, 32, false);
    const QString nomeCliente = nome("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PC", cliente).left(30);
    if (colunaTotal < 0) {
        pf.PEscreve(nomeCliente, 41, true);
        return;
    }
    pf.PEscreve(nomeCliente, 41, false);
    pf.PEscreve(valor(p.decimal(u"TOTALPEDIDO")), colunaTotal, true);
}

void Impressao::seriais(const QString &empresa, const QString &produto, const QString &tipoMov,
                        const QString &documento)
{
    const db::Resultado r =
        cx.consultar(S("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :PE AND CODPROD = "
                       ":PP AND TIPOMOV = :PT AND DOCTORESERVA = :PD ORDER BY NUMSERIE"),
                     {{S("PE"), empresa}, {S("PP"), produto}, {S("PT"), tipoMov}, {S("PD"), documento}});
    if (r.vazio())
        return;
    pf.PEscreve(S("SÉRIE(S)"), 12, false);
    for (int i = 0; i < r.quantidade(); ++i) {
        const bool segunda = i % 2 == 1;
        pf.PEscreve(r[i].texto(u"NUMSERIE").trimmed(), segunda ? 60 : 36, segunda || i == r.quantidade() - 1);
    }
}

void Impressao::itens(const QString &empresa, const QString &tipo, const QString &pedido,
                      const QString &cliente, const QString &tipoMovSerie, const QString &docSerie,
                      bool linhaEmBranco)
{
    const db::Resultado r = cx.consultar(
        S("SELECT I.CODPROD, I.QTDEUNIDPADRAO, I.PRECOUNIT, P.DESCRICAO FROM PEDIDOI I LEFT JOIN PRODUTO P "
          "ON "
          "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :PE AND I.TIPOPEDIDO = :PT AND I.CODPEDIDO = :PP AND "
          "I.CODCLIENTE = :PC ORDER BY I.CODPROD, I.CODGRADE"),
        {{S("PE"), empresa}, {S("PT"), tipo}, {S("PP"), pedido}, {S("PC"), cliente}});
    if (r.vazio())
        return;
    if (linhaEmBranco)
        pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("PRODUTO                                                QUANTIDADE    PRECO UNIT."), 0,
                true);
    for (const db::Linha &i : r) {
        const QString produto = i.texto(u"CODPROD").trimmed();
        pf.PEscreve(produto + S(" - ") + i.texto(u"DESCRICAO").trimmed().left(50), 0, false);
        pf.PEscreve(valor(i.decimal(u"QTDEUNIDPADRAO")), 52, false);
        pf.PEscreve(valor(i.decimal(u"PRECOUNIT")), 66, true);
        if (!tipoMovSerie.isEmpty())
            seriais(empresa, produto, tipoMovSerie, docSerie);
    }
}

std::optional<db::Linha> Impressao::financiamento(const db::Linha &p)
{
    const db::Resultado r = cx.consultar(
        S("SELECT FINANCIAMENTO.*, PLANOSFINANC.NUMPARC, PLANOSFINANC.ENTRADA FROM FINANCIAMENTO INNER JOIN "
          "PLANOSFINANC ON PLANOSFINANC.CODFINANCEIRA = FINANCIAMENTO.CODFINANCEIRA AND "
          "PLANOSFINANC.CODPLANO "
          "= FINANCIAMENTO.CODPLANO WHERE FINANCIAMENTO.CODEMPRESA = :PE AND FINANCIAMENTO.CODVENDA = :PP "
          "AND "
          "FINANCIAMENTO.TIPOVENDA = :PT"),
        {{S("PE"), p.texto(u"CODEMPRESA")},
         {S("PP"), p.texto(u"CODPEDIDO")},
         {S("PT"), p.texto(u"TIPOPEDIDO")}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

void Impressao::pedidosFechados(const db::Resultado &pedidos, const std::function<void(int)> &progresso)
{
    int n = 0;
    for (const db::Linha &p : pedidos) {
        if (progresso)
            progresso(++n);
        if (p.texto(u"FATURADO").trimmed() == u"N")
            continue;
        // Orders of goods taken back in exchange count only in the exchange total.
        if (!p.texto(u"CODPEDIDOVENDA").trimmed().isEmpty()) {
            totalTrocas += p.decimal(u"TOTALPEDIDO");
            continue;
        }
        const QString empresa = p.texto(u"CODEMPRESA"), tipo = p.texto(u"TIPOPEDIDO"),
                      pedido = p.texto(u"CODPEDIDO"), cliente = p.texto(u"CODCLIENTE");
        cabecalhoPedido(p);

        Decimal pagamentos;
        QString formas;
        const std::optional<db::Linha> financ = financiamento(p);
        const bool temFinanc = financ.has_value();
        if (temFinanc) {
            const db::Linha &fin = *financ;
            const Decimal total =
                fin.decimal(u"VALORMENSALIDADE") * Decimal(static_cast<long long>(fin.inteiro(u"NUMPARC"))) +
                fin.decimal(u"SEGUROFINANCIAMENTO");
            pagamentos += total;
            const QString codFin = fin.texto(u"CODFINANCEIRA").trimmed();
            const QString descFin =
                nome("SELECT DESCRICAO FROM FINANCEIRA WHERE CODFINANCEIRA = :PC", codFin, "DESCRICAO");
            formas += texto(total) + S(" Financ. ") + descFin + S(" - ") + fin.texto(u"CODPLANO").trimmed();
            acumula(financeiras, codFin, S("Financeira ") + descFin, total);
        }
        const db::Resultado enc = cx.consultar(
            S("SELECT ENCEFAT.* FROM ENCEFAT LEFT JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = "
              "ENCEFAT.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = ENCEFAT.TIPOPEDIDO AND PEDIDOC.CODPEDIDO = "
              "ENCEFAT.CODPEDIDO WHERE ENCEFAT.CODEMPRESA = :PE AND ENCEFAT.TIPOPEDIDO = :PT AND "
              "ENCEFAT.CODPEDIDO = :PP"),
            {{S("PE"), empresa}, {S("PT"), tipo}, {S("PP"), pedido}});
        if (!enc.vazio()) {
            const db::Linha &e = enc.primeira();
            const QString convenio = e.texto(u"CONVENIO").trimmed();
            if (!convenio.isEmpty())
                pagamentos += e.decimal(u"VLRCONVENIO");
            std::vector<std::pair<QString, Decimal>> partes;
            const db::Resultado ce = cx.consultar(
                S("SELECT CONVENIO, VALOR FROM CONVENCEFAT WHERE CODEMPRESA = :PE AND TIPOPEDIDO = "
                  ":PT AND CODPEDIDO = :PP ORDER BY CONVENIO"),
                {{S("PE"), empresa}, {S("PT"), tipo}, {S("PP"), pedido}});
            for (const db::Linha &c : ce)
                partes.emplace_back(c.texto(u"CONVENIO").trimmed(), c.decimal(u"VALOR"));
            // A sale without agreement rows and without an agreement on its closing has none.
            if (partes.empty() && !convenio.isEmpty())
                partes.emplace_back(convenio, e.decimal(u"VLRCONVENIO"));
            for (const auto &[codigo, v] : partes) {
                const QString nomeConv = nome("SELECT NOME FROM CARTCON WHERE CODIGO = :PC", codigo);
                acumula(convenios, codigo, S("Convênio ") + nomeConv, v);
                formas += texto(v) + S(" Convenio ") + nomeConv + S("  ");
            }
            const Decimal vDinheiro = e.decimal(u"VLRDINHEIRO"), vReceber = e.decimal(u"VLRRECEBER"),
                          vCheque = e.decimal(u"VLRCHEQUE"), vChPre = e.decimal(u"VLRCHPREDATADO"),
                          vTroco = e.decimal(u"VLRTROCO");
            if (vDinheiro > Decimal()) {
                pagamentos += vDinheiro;
                formas += texto(vDinheiro) + S(" Dinheiro  ");
                dinheiro += vDinheiro - vTroco;
            }
            if (vReceber > Decimal()) {
                pagamentos += vReceber;
                formas += texto(vReceber) + S(" Receber  ");
                receber += vReceber;
            }
            if (vCheque > Decimal()) {
                pagamentos += vCheque;
                formas += texto(vCheque) + S(" Cheque  ");
                cheque += vCheque;
            }
            if (vChPre > Decimal()) {
                pagamentos += vChPre;
                formas += texto(vChPre) + S(" Cheque Pre  ");
                chequePre += vChPre;
            }
            if (vTroco > Decimal()) {
                pagamentos -= vTroco;
                formas += texto(vTroco) + S(" Troco  ");
            }
            pf.PEscreve(valor(p.decimal(u"TOTALPEDIDO")), 23, false);
            pf.PEscreve(valor(e.decimal(u"VLRDESCONTO")), 40, false);
            pf.PEscreve(valor(e.decimal(u"VLRACRESCIMO")), 55, false);
        } else {
            pf.PEscreve(valor(p.decimal(u"TOTALPEDIDO")), 23, false);
        }
        pf.PEscreve(valor(pagamentos), 68, true);
        totalListado += p.decimal(u"TOTALPEDIDO");
        totalPagamentos += pagamentos;

        // Serials are those of the order's own branch.
        itens(empresa, tipo, pedido, cliente, tipo, pedido);
        pf.PEscreve(S("FORMAS PGTO."), 0, false);
        pf.PEscreve(formas, 20, true);

        const QString troca = p.texto(u"CODPEDIDOTROCA").trimmed();
        if (!troca.isEmpty()) {
            if (pedidos::FExiste(cx, pedidos::Tabela::Itens, {empresa, tipo, troca},
                                 {{S("CODCLIENTE"), cliente}})) {
                pf.PEscreve(QString(), 0, true);
                pf.PEscreve(S("TROCA"), 0, true);
                itens(empresa, tipo, troca, cliente, S("09"), troca, false);
            }
            pf.PEscreve(S("TOTAL TROCA"), 0, false);
            pf.PEscreve(valor(p.decimal(u"DESCONTOTROCA")), 68, true);
        }
        if (temFinanc)
            pf.PEscreve(S("Parcelas: ") + QString::number(financ->inteiro(u"NUMPARC")) + S(" de ") +
                            texto(financ->decimal(u"VALORMENSALIDADE")),
                        0, true);
        pf.PEscreve(QString(kLarguraFechaVd, u'-'), 0, true);
        pf.PEscreve(QString(), 0, true);
    }
}

void Impressao::totais()
{
    const db::Resultado r = cx.consultar(
        S("SELECT QUANTIDADE, VALORUNIT FROM MVENTSAI WHERE CODEMPRESA BETWEEN :PEI AND :PEF AND "
          "DT_MOVIMENTO BETWEEN :PDI AND :PDF AND TIPOMOV = 'C'"),
        {{S("PEI"), faixa.empresaIni},
         {S("PEF"), faixa.empresaFim},
         {S("PDI"), faixa.ini},
         {S("PDF"), faixa.fim}});
    Decimal comprado;
    for (const db::Linha &l : r)
        comprado += l.decimal(u"QUANTIDADE") * l.decimal(u"VALORUNIT");
    const auto linha = [&](const char *rotulo, const QString &a, int colA, const QString &b, int colB) {
        pf.PEscreve(S(rotulo), 5, false);
        pf.PEscreve(a, colA, b.isNull());
        if (!b.isNull())
            pf.PEscreve(b, colB, true);
    };
    linha("Total", valor(totalListado), 23, valor(totalPagamentos), 68);
    linha("Total de Compras", compras(comprado), 21, compras(comprado), 66);
    linha("Total Geral", valor(totalListado - comprado), 23, valor(totalPagamentos - comprado), 68);
    linha("Total de Trocas", valor(totalTrocas), 23, QString(), 0);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("Total Formas PGTO"), 0, false);
    std::vector<TotalNomeado> formas = convenios;
    formas.push_back({{}, S("Dinheiro"), dinheiro});
    formas.push_back({{}, S("Receber"), receber});
    formas.push_back({{}, S("Cheque"), cheque});
    formas.push_back({{}, S("Cheque Pre"), chequePre});
    formas.insert(formas.end(), financeiras.begin(), financeiras.end());
    for (const TotalNomeado &t : formas) {
        pf.PEscreve(t.descricao, 20, false);
        pf.PEscreve(valor(t.valor), 52, true);
    }
}

void Impressao::naoFaturados()
{
    const db::Resultado r = cx.consultar(
        S("SELECT * FROM PEDIDOC WHERE (PEDIDOC.CODEMPRESA BETWEEN :PEI AND :PEF) AND (PEDIDOC.DATAPEDIDO "
          "BETWEEN "
          ":PDI AND :PDF) AND ((PEDIDOC.CODPEDIDOVENDA = '') OR (PEDIDOC.CODPEDIDOVENDA IS NULL)) AND "
          "(PEDIDOC.FATURADO = 'N') ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE"),
        {{S("PEI"), faixa.empresaIni},
         {S("PEF"), faixa.empresaFim},
         {S("PDI"), faixa.ini},
         {S("PDF"), faixa.fim}});
    if (r.vazio())
        return;
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("PEDIDOS NAO FATURADOS"), 0, true);
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("DATA PEDIDO TIPO       PEDIDO   CLIENTE                                      TOTAL"), 0,
                true);
    pf.PEscreve(QString(kLarguraFechaVd, u'-'), 0, true);
    Decimal soma;
    for (const db::Linha &p : r) {
        cabecalhoPedido(p, 72);
        soma += p.decimal(u"TOTALPEDIDO");
        itens(p.texto(u"CODEMPRESA"), p.texto(u"TIPOPEDIDO"), p.texto(u"CODPEDIDO"), p.texto(u"CODCLIENTE"),
              {}, {});
    }
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("TOTAL DE PEDIDOS NAO FATURADOS") + valor(soma), 0, true);
}

void Impressao::porGrupo()
{
    const db::Resultado r = cx.consultar(
        S("SELECT PRODUTO.CODGRUPO, GRUPROD.DESCRICAO, SUM(PEDIDOI.TOTALRATEADO) AS TOTAL FROM PEDIDOI INNER "
          "JOIN "
          "PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
          "AND "
          "PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO LEFT JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD LEFT "
          "JOIN GRUPROD ON GRUPROD.CODGRUPO = PRODUTO.CODGRUPO WHERE PEDIDOC.CODEMPRESA BETWEEN :PEI AND "
          ":PEF AND "
          "PEDIDOC.DATAPEDIDO BETWEEN :PDI AND :PDF GROUP BY PRODUTO.CODGRUPO, GRUPROD.DESCRICAO ORDER BY "
          "PRODUTO.CODGRUPO"),
        {{S("PEI"), faixa.empresaIni},
         {S("PEF"), faixa.empresaFim},
         {S("PDI"), faixa.ini},
         {S("PDF"), faixa.fim}});
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("Vendas por grupo"), 0, r.vazio());
    for (const db::Linha &g : r) {
        const QString grupo = g.texto(u"CODGRUPO").trimmed();
        if (grupo.isEmpty()) {
            pf.PEscreve(S("???"), 20, false);
        } else {
            pf.PEscreve(grupo, 20, false);
            pf.PEscreve(g.texto(u"DESCRICAO").trimmed(), 25, false);
        }
        pf.PEscreve(valor(g.decimal(u"TOTAL")), 52, true);
    }
}

void Impressao::porServico()
{
    const db::Resultado r =
        cx.consultar(S("SELECT PEDIDOI.CODPROD, PRODUTO.DESCRICAO, SUM(PEDIDOI.TOTALRATEADO) AS TOTAL FROM "
                       "PEDIDOI INNER JOIN "
                       "PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = "
                       "PEDIDOI.TIPOPEDIDO AND "
                       "PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
                       "PEDIDOI.CODPROD WHERE "
                       "PRODUTO.TIPOPROD = 'S' AND PEDIDOC.CODEMPRESA BETWEEN :PEI AND :PEF AND "
                       "PEDIDOC.DATAPEDIDO BETWEEN :PDI "
                       "AND :PDF GROUP BY PEDIDOI.CODPROD, PRODUTO.DESCRICAO ORDER BY PEDIDOI.CODPROD"),
                     {{S("PEI"), faixa.empresaIni},
                      {S("PEF"), faixa.empresaFim},
                      {S("PDI"), faixa.ini},
                      {S("PDF"), faixa.fim}});
    pf.PEscreve(QString(), 0, true);
    pf.PEscreve(S("Totais por serviço"), 0, r.vazio());
    for (const db::Linha &s : r) {
        pf.PEscreve(s.texto(u"CODPROD").trimmed(), 20, false);
        const QString descricao = s.texto(u"DESCRICAO").trimmed();
        pf.PEscreve(descricao.isEmpty() ? S("??????") : descricao, 28, false);
        pf.PEscreve(valor(s.decimal(u"TOTAL")), 52, true);
    }
}

} // namespace

QString FilialUnica::rotulo() const
{
    return S("Empresa ") + codigo + S(" - ") + nome;
}

std::optional<FilialUnica> FFilialUnica(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(S("SELECT FIRST 2 CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"));
    if (r.quantidade() != 1)
        return std::nullopt;
    return FilialUnica{r.primeira().texto(u"CODEMPRESA").trimmed(),
                       r.primeira().texto(u"NOMEEMPRESA").trimmed()};
}

shell::Recusa FConfereEmpresaFechaVd(db::Conexao &conexao, FiltroFechaVd &f, int lado, QString *nome)
{
    QString &cod = lado == 1 ? f.empresa1 : f.empresa2;
    const QString campo = lado == 1 ? S("CodEmpresa1") : S("CodEmpresa2");
    if (cod.trimmed().isEmpty()) {
        cod.clear();
        return {};
    }
    cod = shell::FZeroEsquerda(cod.trimmed(), 2);
    const db::Resultado r =
        conexao.consultar(S("SELECT NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA = :PC"), {{S("PC"), cod}});
    if (r.vazio()) {
        cod.clear();
        return shell::Recusa::de(lado == 1 ? S("Empresa não Cadastrada !") : S("Empresa não Cadastrada!"),
                                 campo, shell::TipoMensagem::Informacao)
            .comTitulo(S("Informação"))
            .limpando();
    }
    if (nome)
        *nome = r.primeira().texto(u"NOMEEMPRESA").trimmed();
    const QString outra = (lado == 1 ? f.empresa2 : f.empresa1).trimmed();
    if (!outra.isEmpty() && (lado == 1 ? outra < cod : cod < outra)) {
        cod.clear();
        return shell::Recusa::de(S("A 2ª empresa ou filial não pode ser inferior a 1ª!"), campo).limpando();
    }
    return {};
}

shell::Recusa FConfereDataFechaVd(FiltroFechaVd &f, const QString &qual, const QDate &hoje, int anoBase)
{
    const bool ini = qual == u"Ini";
    QString &data = ini ? f.dataIni : f.dataFim;
    if (shell::FDataEmBranco(data)) {
        data = ini ? S("01/01/1950") : S("01/01/2999");
        return {};
    }
    // The other side blank stays out of the check.
    const QString outra = ini ? f.dataFim : f.dataIni;
    const shell::ResultadoPeriodo p =
        shell::validaPeriodo(ini ? f.dataIni : (shell::FDataEmBranco(outra) ? QString() : outra),
                             ini ? (shell::FDataEmBranco(outra) ? QString() : outra) : f.dataFim,
                             S("Data Inicial"), S("Data Final"), qual, false, hoje, anoBase);
    if (ini)
        f.dataIni = p.textoIni;
    else
        f.dataFim = p.textoFim;
    shell::Recusa r = p.recusa;
    if (r.recusada()) {
        r.campo = ini ? S("Dataini") : S("DataFim");
        if (r.limpaCampo)
            data.clear();
    }
    return r;
}

shell::Recusa FConferePeriodoFechaVd(FiltroFechaVd &f, const QDate &hoje, int anoBase)
{
    // Both must pass: a date the query cannot read never reaches it.
    if (shell::Recusa r = FConfereDataFechaVd(f, S("Ini"), hoje, anoBase))
        return r;
    return FConfereDataFechaVd(f, S("Fim"), hoje, anoBase);
}

FaixaFechaVd FFaixaFechaVd(const FiltroFechaVd &f, const std::optional<FilialUnica> &unica)
{
    FaixaFechaVd faixa;
    if (unica) {
        faixa.empresaIni = faixa.empresaFim = unica->codigo;
    } else {
        faixa.empresaIni = f.empresa1.trimmed().isEmpty() ? S("00") : f.empresa1.trimmed();
        faixa.empresaFim = f.empresa2.trimmed().isEmpty() ? S("99") : f.empresa2.trimmed();
    }
    faixa.textoIni = shell::FDataEmBranco(f.dataIni) ? S("01/01/1900") : f.dataIni;
    faixa.textoFim = shell::FDataEmBranco(f.dataFim) ? S("31/12/2099") : f.dataFim;
    faixa.ini = shell::FDataDoTexto(faixa.textoIni);
    faixa.fim = shell::FDataDoTexto(faixa.textoFim);
    faixa.usuario = f.usuario.trimmed();
    return faixa;
}

db::Resultado FMontaSqlPedidoC(db::Conexao &conexao, const FaixaFechaVd &faixa)
{
    QString sql =
        S("SELECT * FROM PEDIDOC WHERE (PEDIDOC.CODEMPRESA BETWEEN :PEMPRESAINI AND :PEMPRESAFIM) AND "
          "(PEDIDOC.DATAPEDIDO BETWEEN :PDATAINI AND :PDATAFIM)");
    if (!faixa.usuario.isEmpty())
        sql += S(" AND (PEDIDOC.USUARIO = :PUSUARIO)");
    sql += S(" ORDER BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE");
    db::Comando cmd = conexao.preparar(sql);
    cmd.bind(u"PEMPRESAINI", faixa.empresaIni)
        .bind(u"PEMPRESAFIM", faixa.empresaFim)
        .bind(u"PDATAINI", faixa.ini)
        .bind(u"PDATAFIM", faixa.fim);
    if (!faixa.usuario.isEmpty())
        cmd.bind(u"PUSUARIO", faixa.usuario);
    return cmd.executar();
}

void PPreparaFechaVd(impressao::TPrintFast &pf, const shell::Sessao &sessao, const FaixaFechaVd &faixa)
{
    pf.PageWidth = kLarguraFechaVd;
    pf.PageHeader = true;
    pf.HeaderData.Title1 = S("RELATORIO DE FECHAMENTO DE VENDAS");
    pf.HeaderData.Title2 = S("PERIODO: ") + faixa.textoIni + S(" A ") + faixa.textoFim;
    pf.HeaderData.Left2 = sessao.NomeFilialAtual;
    pf.HeaderData.Left3 = sessao.TituloSistema;
    pf.HeaderData.ColHeader1 = S("DATA PEDIDO,000;TIPO,012;PEDIDO,023;CLIENTE,032");
    pf.HeaderData.ColHeader2 = S("TOT. LIQUIDO,023;    DESCONTO,040;   ACRESCIMO,055;  TOT. BRUTO,068");
}

void PImprimeFechaVd(db::Conexao &conexao, impressao::TPrintFast &pf, const FaixaFechaVd &faixa,
                     const db::Resultado &pedidos, const std::function<void(int)> &progresso)
{
    Impressao i(conexao, pf, faixa);
    i.pedidosFechados(pedidos, progresso);
    i.totais();
    i.naoFaturados();
    i.porGrupo();
    i.porServico();
}

bool PExecutaFechaVd(db::Conexao &conexao, const shell::Sessao &sessao, impressao::TPrintFast &pf,
                     impressao::EstadoImpressao &estado, const FaixaFechaVd &faixa,
                     const db::Resultado &pedidos, const std::function<void(int)> &progresso)
{
    PPreparaFechaVd(pf, sessao, faixa);
    if (!impressao::PConfiguraImpressora(pf, kRelatorioFechaVd, conexao, sessao, estado))
        return false;
    PImprimeFechaVd(conexao, pf, faixa, pedidos, progresso);
    pf.PNovaPagina();
    pf.PFinaliza();
    return true;
}

} // namespace pdv
