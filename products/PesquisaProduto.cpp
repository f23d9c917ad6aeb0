#include "products/PesquisaProduto.h"

#include "products/LocalizaPorChave.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/cadastro/VarCorel.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <QRegularExpression>

#include <algorithm>

namespace produtos {

namespace {

// Branch columns of the search (one row per grade of the product in the branch).
const char *const camposFilial[] = {
    "CODEMPRESA", "CODGRADE",           "ESTOQUE",   "PRECOMEDIO", "QUANTBLOQUEADA",
    "PRECOCUSTO", "QUANTIDADECOMPRADA", "ESTMAXIMO", "ESTMINIMO",  "DISPONIVEL"};

// Description columns: any of the names selects the column.
struct Descritiva
{
    const char *nomes[2];
    const char *coluna;
};
const Descritiva descritivasPesquisa[] = {
    {{"CODGRUPO", "GRUPO"}, "GRUPROD.DESCRICAO GRUPO"},
    {{"CODCLASFIS", nullptr}, "CLASFISC.CODNBM DESCCLASFISCAL"},
    {{"CODSUBGRUPO", "SUB_GRUPO"}, "SUBGRUP.DESCRICAO SUB_GRUPO"},
    {{"CODLOCAL", "LOCALIZACAO"}, "LOCPROD.DESCRICAO LOCALIZACAO"},
    {{"CODFABRIC", "FABRICANTE"}, "CADFABR.DESCRICAO FABRICANTE"},
    {{"PRINCIPALFORNEC", "FORNECEDOR"}, "FORNECE.NOME FORNECEDOR"},
};

bool temAlgum(const QString &campos, const Descritiva &d)
{
    for (const char *n : d.nomes)
        if (n && campos.contains(QLatin1String(n)))
            return true;
    return false;
}

// The joins a statement's text asks for, each once, in a fixed order.
QString juncoes(const QString &texto, bool precoPorFilial, bool fornecedorRef)
{
    QString j;
    if (texto.contains(QLatin1String("COMPPROD."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN COMPPROD ON (PRODUTO.CODPROD = COMPPROD.CODPROD) "
                            "AND (COMPPROD.CODEMPRESA = :PCODEMPRESA) ");
    if (precoPorFilial)
        j += QStringLiteral("LEFT JOIN PRECOFILIAL ON (PRODUTO.CODPROD = PRECOFILIAL.CODPROD) "
                            "AND (PRECOFILIAL.CODEMPRESA = :PCODEMPRESA) ");
    if (texto.contains(QLatin1String("GRUPROD."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN GRUPROD ON (PRODUTO.CODGRUPO = GRUPROD.CODGRUPO) ");
    if (texto.contains(QLatin1String("CLASFISC."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN CLASFISC ON (CLASFISC.CODCLASFIS = PRODUTO.CODCLASFIS) ");
    if (texto.contains(QLatin1String("SUBGRUP."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN SUBGRUP ON (PRODUTO.CODGRUPO = SUBGRUP.CODGRUPO) "
                            "AND (PRODUTO.CODSUBGRUPO = SUBGRUP.CODSUBGRUPO) ");
    if (texto.contains(QLatin1String("LOCPROD."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN LOCPROD ON (PRODUTO.CODLOCAL = LOCPROD.CODLOCAL) ");
    if (texto.contains(QLatin1String("CADFABR."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN CADFABR ON (PRODUTO.CODFABRIC = CADFABR.CODFABRIC) ");
    if (texto.contains(QLatin1String("FORNECE."), Qt::CaseInsensitive))
        j += QStringLiteral("LEFT JOIN FORNECE ON (PRODUTO.PRINCIPALFORNEC = FORNECE.CODFORNEC) ");
    if (fornecedorRef)
        j += QStringLiteral("LEFT JOIN RELPRFO ON (RELPRFO.CODPROD = PRODUTO.CODPROD) ");
    return j;
}

// The promotion flag: "1" while the movement date is inside the product's promotion.
const char *const colunaPromocao = "IIF(CAST(:PDATAMOV AS DATE) BETWEEN PRODUTO.DATAINIPROMO AND "
                                   "PRODUTO.DATAFIMPROMO, '1', ' ') AS PR";

// Codes of the branch-code schemes: "S" the branch code, "E" its second character. Bound and
// matched with STARTING WITH, which walks the key's index.
void filtroCodigoFilial(const PedidoPesquisaProduto &p, QString &sql, ConsultaMontada &c)
{
    QString prefixo;
    if (p.esquemaCodigo == CodigoFilial)
        prefixo = p.empresa;
    else if (p.esquemaCodigo == CodigoFilialUmDigito)
        prefixo = p.empresa.mid(1, 1);
    else
        return;
    sql += QStringLiteral("AND (PRODUTO.CODPROD STARTING WITH :PPREFIXOFILIAL) ");
    c.parametros.emplace_back(QStringLiteral("PPREFIXOFILIAL"), prefixo);
}

db::Valor dataMov(const QDate &d)
{
    return d.isValid() ? db::Valor(d) : db::Nulo;
}

} // namespace

db::Resultado ConsultaMontada::executa(db::Conexao &conexao) const
{
    auto cmd = conexao.preparar(sql);
    for (const auto &[nome, valor] : parametros)
        cmd.bind(nome, valor);
    return cmd.executar();
}

db::Resultado ConsultaMontada::executaPagina(db::Conexao &conexao, int primeira, int ultima) const
{
    // The dialog pages and searches again with the same few texts: each is prepared once for the
    // connection, and a page then costs one round trip.
    db::Comando &cmd = conexao.leitura(sql + QStringLiteral(" ROWS :PLINHAINI TO :PLINHAFIM"));
    cmd.limparParametros();
    for (const auto &[nome, valor] : parametros)
        cmd.bind(nome, valor);
    cmd.bind(u"PLINHAINI", std::int64_t(primeira));
    cmd.bind(u"PLINHAFIM", std::int64_t(ultima));
    return cmd.executar();
}

QChar FLetraModoPesquisa(ModoPesquisa modo)
{
    static const char letras[] = "NRFCOESD";
    return QLatin1Char(letras[int(modo)]);
}

ModoPesquisa FModoDaLetra(const QString &letra)
{
    static const QString letras = QStringLiteral("NRFCOESD");
    const int i = letra.size() == 1 ? letras.indexOf(letra) : -1;
    return i < 0 ? ModoPesquisa::Nome : ModoPesquisa(i);
}

QString FOrdemPesquisa(int ordem, bool campoLivreMaiusculo)
{
    switch (ordem) {
    case 1:
        return QStringLiteral(" ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO3");
    case 2:
        return QStringLiteral(" ORDER BY PRODUTO.DESCRICAO2, PRODUTO.DESCRICAO");
    case 3:
        return QStringLiteral(" ORDER BY PRODUTO.DESCRICAO3, PRODUTO.DESCRICAO");
    case 4:
        return QStringLiteral(" ORDER BY PRODUTO.REFERENCIA");
    case 5:
        return QStringLiteral(" ORDER BY PRODUTO.REFFABRICANTE, PRODUTO.DESCRICAO");
    case 6:
        return campoLivreMaiusculo ? QStringLiteral(" ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, "
                                                    "PRODUTO.DESCRICAO3, UPPER(PRODUTO.CAMPOLIVRE1), "
                                                    "PRODUTO.EMBALAGEM")
                                   : QStringLiteral(" ORDER BY PRODUTO.DESCRICAO, PRODUTO.DESCRICAO2, "
                                                    "PRODUTO.DESCRICAO3, PRODUTO.CAMPOLIVRE1, "
                                                    "PRODUTO.EMBALAGEM");
    default:
        // The code is the key: ordering by the description after it changes nothing, and
        // without it the key's index gives the order.
        return QStringLiteral(" ORDER BY PRODUTO.CODPROD");
    }
}

ConsultaMontada FMontaPesquisaProduto(const PedidoPesquisaProduto &p)
{
    ConsultaMontada c;
    const QString &campos = p.campos; // the substring test on the stored text is case-sensitive
    const QString maiusc = p.campos.toUpper();
    QStringList lista;
    // Only names the catalogue has reach the text.
    for (const QString &col : p.colunasProduto)
        if (col != QLatin1String("ESTMINIMO") && col != QLatin1String("ESTMAXIMO") && campos.contains(col))
            lista << QStringLiteral("PRODUTO.") + col;
    if (maiusc.contains(QLatin1String("PR")))
        lista << QLatin1String(colunaPromocao);
    for (const char *fixa : {"CODPROD", "DESCRICAO", "DESCRICAO2", "UNIDADESAIDA", "REFERENCIA", "PRECO"}) {
        const QString f = QLatin1String(fixa);
        if (!maiusc.contains(f) && !lista.contains(QStringLiteral("PRODUTO.") + f))
            lista << QStringLiteral("PRODUTO.") + f;
    }
    bool filial = false;
    for (const char *f : camposFilial)
        filial = filial || maiusc.contains(QLatin1String(f));
    if (filial)
        lista << QStringLiteral("COMPPROD.CODEMPRESA EMP") << QStringLiteral("COMPPROD.ESTOQUE")
              << QStringLiteral("COMPPROD.PRECOMEDIO") << QStringLiteral("COMPPROD.PRECOCUSTO")
              << QStringLiteral("COMPPROD.CODGRADE") << QStringLiteral("COMPPROD.QUANTBLOQUEADA")
              << QStringLiteral("COMPPROD.QUANTIDADECOMPRADA") << QStringLiteral("COMPPROD.ESTMAXIMO")
              << QStringLiteral("COMPPROD.ESTMINIMO")
              << QStringLiteral("(COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA) AS DISPONIVEL");
    for (const Descritiva &d : descritivasPesquisa)
        if (temAlgum(maiusc, d))
            lista << QLatin1String(d.coluna);

    QString selecao = QStringLiteral("SELECT ") + lista.join(QStringLiteral(", "));
    if (p.precoPorFilial)
        selecao = produtos::FTrocaPrecoFilial(selecao);
    QString sql = selecao + QStringLiteral(" FROM PRODUTO ");
    sql += juncoes(sql, p.precoPorFilial, p.modo == ModoPesquisa::RefFornecedor && !p.similares);
    if (sql.contains(QLatin1String(":PCODEMPRESA")))
        c.parametros.emplace_back(QStringLiteral("PCODEMPRESA"), p.empresa);
    if (sql.contains(QLatin1String(":PDATAMOV")))
        c.parametros.emplace_back(QStringLiteral("PDATAMOV"), dataMov(p.dataMov));

    sql +=
        p.incluiInativos ? QStringLiteral("WHERE (1 = 1) ") : QStringLiteral("WHERE (PRODUTO.ATIVO = 'S') ");
    sql += QStringLiteral("AND (PRODUTO.CODPROD NOT STARTING WITH 'P') ");
    filtroCodigoFilial(p, sql, c);
    if (p.somenteFilialAtiva) {
        sql += QStringLiteral("AND (PRODUTO.CODPROD STARTING WITH :PFILIALATIVA) ");
        c.parametros.emplace_back(QStringLiteral("PFILIALATIVA"), p.empresa.left(2));
    }
    const QString aplic = p.aplicacao.trimmed();
    if (!aplic.isEmpty() && aplic != QLatin1String("0000")) {
        sql += QStringLiteral("AND PRODUTO.CODPROD IN (SELECT PRODAPLIC.CODPROD FROM PRODAPLIC "
                              "WHERE PRODAPLIC.CODAPLIC = :PCODAPLIC) ");
        c.parametros.emplace_back(QStringLiteral("PCODAPLIC"), aplic);
    }
    if (p.similares) {
        QStringList marcas;
        for (int i = 0; i < p.similares->size(); ++i) {
            const QString nome = QStringLiteral("PSIMILAR%1").arg(i);
            marcas << QLatin1Char(':') + nome;
            c.parametros.emplace_back(nome, p.similares->at(i));
        }
        sql += marcas.isEmpty() ? QStringLiteral("AND (1 = 0)")
                                : QStringLiteral("AND (PRODUTO.CODPROD IN (") +
                                      marcas.join(QLatin1Char(',')) + QStringLiteral("))");
        c.sql = sql + FOrdemPesquisa(p.ordem);
        return c;
    }

    // Prefix modes use STARTING WITH: a bound prefix the engine can walk an index with.
    const QString texto = p.texto;
    QString valor;
    QString condicao;
    switch (p.modo) {
    case ModoPesquisa::Nome:
        condicao = QStringLiteral("(PRODUTO.DESCRICAO STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(50);
        break;
    case ModoPesquisa::Referencia:
        condicao = QStringLiteral("(PRODUTO.REFERENCIA STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(20).trimmed();
        break;
    case ModoPesquisa::RefFabricante:
        condicao = QStringLiteral("(PRODUTO.REFFABRICANTE STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(19).trimmed();
        break;
    case ModoPesquisa::Contendo:
        condicao = p.contendoDescricao2
                       ? QStringLiteral("((PRODUTO.DESCRICAO LIKE '%' || :PDESCRICAO || '%') OR "
                                        "(PRODUTO.DESCRICAO2 LIKE '%' || :PDESCRICAO || '%'))")
                       : QStringLiteral("(PRODUTO.DESCRICAO LIKE '%' || :PDESCRICAO || '%')");
        valor = texto.toUpper().left(50);
        break;
    case ModoPesquisa::RefFornecedor:
        condicao = QStringLiteral("(UPPER(RELPRFO.CODPRODFORNEC) STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(19).trimmed();
        break;
    case ModoPesquisa::Descricao2:
        condicao = QStringLiteral("(PRODUTO.DESCRICAO2 STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(19).trimmed();
        break;
    case ModoPesquisa::Descricao3:
        condicao = QStringLiteral("(PRODUTO.DESCRICAO3 STARTING WITH :PDESCRICAO)");
        valor = texto.toUpper().left(19).trimmed();
        break;
    case ModoPesquisa::ContendoTodas:
        condicao = QStringLiteral("(COALESCE(PRODUTO.DESCRICAO, ' ') || COALESCE(PRODUTO.DESCRICAO2, ' ') || "
                                  "COALESCE(PRODUTO.DESCRICAO3, ' ') LIKE '%' || :PDESCRICAO || '%')");
        valor = QString(texto).replace(QLatin1Char(' '), QLatin1Char('%')).trimmed().toUpper().left(50);
        break;
    }
    sql += QStringLiteral("AND ") + condicao;
    c.parametros.emplace_back(QStringLiteral("PDESCRICAO"), valor);
    c.sql = sql + FOrdemPesquisa(p.ordem);
    return c;
}

ConsultaMontada FMontaConsultaProdutos(const PedidoPesquisaProduto &p)
{
    ConsultaMontada c;
    const QString campos = p.campos.toUpper();
    const bool todas = campos.trimmed().isEmpty();
    const bool semCodigo = !campos.contains(QLatin1String("CODPROD"));
    const bool estMax = campos.contains(QLatin1String("ESTMAXIMO"));
    const bool estMin = campos.contains(QLatin1String("ESTMINIMO"));
    QStringList selecao, grupo;
    if (semCodigo)
        selecao << QStringLiteral("PRODUTO.CODPROD");
    for (const QString &col : p.colunasProduto) {
        if (p.colunasBlob.contains(col) || (semCodigo && col == QLatin1String("CODPROD")))
            continue;
        if ((estMax && col == QLatin1String("ESTMAXIMO")) || (estMin && col == QLatin1String("ESTMINIMO")))
            continue; // the branch's own limits replace the product's
        if (todas || campos.contains(col)) {
            selecao << QStringLiteral("PRODUTO.") + col;
            grupo << QStringLiteral("PRODUTO.") + col;
        }
    }
    auto computada = [&](bool quando, const QString &expr, const QString &nome, const QStringList &agrupa) {
        if (!quando)
            return;
        selecao << expr + QStringLiteral(" AS ") + nome;
        grupo << agrupa;
    };
    // The promotion flag groups by the promotion dates it is computed from (a bound date in
    // the grouping list would be another parameter).
    if (campos.contains(QLatin1String("PR"))) {
        selecao << QLatin1String(colunaPromocao);
        for (const QString &d :
             {QStringLiteral("PRODUTO.DATAINIPROMO"), QStringLiteral("PRODUTO.DATAFIMPROMO")})
            if (!grupo.contains(d))
                grupo << d;
    }
    computada(campos.contains(QLatin1String("CODEMPRESA")) || campos.contains(QLatin1String("EMP")),
              QStringLiteral("COMPPROD.CODEMPRESA"), QStringLiteral("EMP"),
              {QStringLiteral("COMPPROD.CODEMPRESA")});
    for (const char *n : {"PRECOMEDIO", "PRECOCUSTO", "ESTMAXIMO", "ESTMINIMO"}) {
        const QString col = QStringLiteral("COMPPROD.") + QLatin1String(n);
        computada(campos.contains(QLatin1String(n)), col, QLatin1String(n), {col});
    }
    computada(campos.contains(QLatin1String("ESTOQUE")), QStringLiteral("SUM(COMPPROD.ESTOQUE)"),
              QStringLiteral("ESTOQUE"), {});
    computada(campos.contains(QLatin1String("QUANTBLOQUEADA")), QStringLiteral("COMPPROD.QUANTBLOQUEADA"),
              QStringLiteral("QUANTBLOQUEADA"), {QStringLiteral("COMPPROD.QUANTBLOQUEADA")});
    computada(campos.contains(QLatin1String("DISPONIVEL")),
              QStringLiteral("(COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA)"), QStringLiteral("DISPONIVEL"),
              {QStringLiteral("(COMPPROD.ESTOQUE - COMPPROD.QUANTBLOQUEADA)")});
    for (const char *n : {"QUANTIDADECOMPRADA", "CODGRADE"}) {
        const QString col = QStringLiteral("COMPPROD.") + QLatin1String(n);
        computada(campos.contains(QLatin1String(n)), col, QLatin1String(n), {col});
    }
    computada(campos.contains(QLatin1String("CODGRUPO")) || campos.contains(QLatin1String("GRUPO")),
              QStringLiteral("GRUPROD.DESCRICAO"), QStringLiteral("GRUPO"),
              {QStringLiteral("GRUPROD.DESCRICAO")});
    computada(campos.contains(QLatin1String("CODSUBGRUPO")) || campos.contains(QLatin1String("SUB_GRUPO")),
              QStringLiteral("SUBGRUP.DESCRICAO"), QStringLiteral("SUB_GRUPO"),
              {QStringLiteral("SUBGRUP.DESCRICAO")});
    computada(campos.contains(QLatin1String("CODLOCAL")) || campos.contains(QLatin1String("LOCALIZACAO")),
              QStringLiteral("LOCPROD.DESCRICAO"), QStringLiteral("LOCALIZACAO"),
              {QStringLiteral("LOCPROD.DESCRICAO")});
    computada(campos.contains(QLatin1String("CODFABRIC")) || campos.contains(QLatin1String("FABRICANTE")),
              QStringLiteral("CADFABR.DESCRICAO"), QStringLiteral("FABRICANTE"),
              {QStringLiteral("CADFABR.DESCRICAO")});
    computada(campos.contains(QLatin1String("PRINCIPALFORNEC")), QStringLiteral("FORNECE.NOME"),
              QStringLiteral("FORNECEDOR"), {QStringLiteral("FORNECE.NOME")});

    QString sql =
        QStringLiteral("SELECT ") + selecao.join(QStringLiteral(", ")) + QStringLiteral(" FROM PRODUTO ");
    sql += juncoes(sql, p.precoPorFilial, false);
    sql += QStringLiteral("WHERE (PRODUTO.DESCRICAO STARTING WITH :PDESCRICAO) "
                          "AND (PRODUTO.CODPROD NOT STARTING WITH 'P') ");
    c.parametros.emplace_back(QStringLiteral("PDESCRICAO"), p.texto.toUpper().left(50));
    filtroCodigoFilial(p, sql, c);
    const QString ordem = FOrdemPesquisa(p.ordem, true);
    if (sql.contains(QLatin1String("COMPPROD."))) {
        // The order's columns are grouped too, first, so that one sort serves both.
        QStringList primeiro;
        static const QRegularExpression colunaOrdem(QStringLiteral("PRODUTO\\.[A-Z0-9_]+"));
        for (auto m = colunaOrdem.globalMatch(ordem); m.hasNext();) {
            const QString col = m.next().captured(0);
            if (!primeiro.contains(col))
                primeiro << col;
        }
        if (!primeiro.contains(QStringLiteral("PRODUTO.CODPROD")))
            primeiro << QStringLiteral("PRODUTO.CODPROD");
        for (const QString &col : primeiro)
            grupo.removeAll(col);
        grupo = primeiro + grupo;
        sql += QStringLiteral("GROUP BY ") + grupo.join(QStringLiteral(", "));
    }
    sql += ordem;
    if (p.precoPorFilial)
        sql = produtos::FTrocaPrecoFilial(sql);
    if (sql.contains(QLatin1String(":PCODEMPRESA")))
        c.parametros.emplace_back(QStringLiteral("PCODEMPRESA"), p.empresa);
    if (sql.contains(QLatin1String(":PDATAMOV")))
        c.parametros.emplace_back(QStringLiteral("PDATAMOV"), dataMov(p.dataMov));
    c.sql = sql;
    return c;
}

CatalogoProduto FCatalogoProduto(db::Conexao &conexao)
{
    CatalogoProduto c;
    for (const db::Linha &l : conexao.consultar(QStringLiteral(
             "SELECT TRIM(RF.RDB$FIELD_NAME) AS CAMPO, F.RDB$FIELD_TYPE AS TIPO "
             "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RF.RDB$RELATION_NAME = 'PRODUTO' ORDER BY RF.RDB$FIELD_POSITION"))) {
        c.colunas << l.texto(u"CAMPO");
        if (l.inteiro(u"TIPO") == 261)
            c.blobs << l.texto(u"CAMPO");
    }
    return c;
}

PedidoPesquisaProduto FPedidoPesquisa(db::Conexao &conexao, const shell::Sessao &sessao,
                                      const QString &tabelaConf)
{
    PedidoPesquisaProduto p;
    const CatalogoProduto cat = FCatalogoProduto(conexao);
    p.colunasProduto = cat.colunas;
    p.colunasBlob = cat.blobs;
    auto conf = conexao.consultar(
        QStringLiteral("SELECT CAMPOS, SOMENTEFILIALATIVA FROM CONFPESQUISA WHERE TABELA = :PTABELA"),
        {{QStringLiteral("PTABELA"), tabelaConf.toUpper()}});
    if (!conf.vazio()) {
        p.campos = conf.primeira().texto(u"CAMPOS");
        p.somenteFilialAtiva = conf.primeira().texto(u"SOMENTEFILIALATIVA").trimmed() == QLatin1String("S");
    }
    auto cad = conexao.consultar(QStringLiteral("SELECT CODEMPRESAPROD FROM PARACAD"));
    if (!cad.vazio())
        p.esquemaCodigo = FEsquemaCodigo(cad.primeira().texto(u"CODEMPRESAPROD"));
    auto fat = conexao.consultar(QStringLiteral("SELECT PRECOPORFILIAL FROM PARAFAT"));
    p.precoPorFilial =
        !fat.vazio() && fat.primeira().texto(u"PRECOPORFILIAL").trimmed() == QLatin1String("S");
    p.contendoDescricao2 = sessao.variante(QLatin1String(VariantePesquisaContendoDescricao2));
    p.empresa = sessao.CodEmpresaAtual;
    p.dataMov = sessao.dataMovimento();
    return p;
}

GradePesquisaProdutos FGradePesquisaProdutos(db::Conexao &conexao, const shell::Sessao &sessao,
                                             const QString &texto, int ordem, int limite)
{
    PedidoPesquisaProduto p = FPedidoPesquisa(conexao, sessao, QStringLiteral("PRODUTO"));
    // The product listing's catalogue names and masks the columns of products and their stock.
    QHash<QString, std::pair<QString, QString>> catalogo;
    QStringList padrao;
    for (const shell::LinhaVarCorel &l : shell::TVarCorelDao(conexao).linhas(QStringLiteral("FPROPRODU"))) {
        const QString tabela = l.TABELA.trimmed().toUpper(), campo = l.CAMPO.trimmed().toUpper();
        if (tabela != u"PRODUTO" && tabela != u"COMPPROD")
            continue;
        if (!catalogo.contains(campo))
            catalogo.insert(campo, {l.DESCRICAO.trimmed(), l.MASCARA.trimmed()});
        if (l.PADRAO)
            padrao << campo;
    }
    // A grid no one configured lists those columns, not the whole table.
    QStringList configurados;
    for (const QString &c : shell::FCamposConfPesquisa(p.campos))
        if (!c.trimmed().isEmpty())
            configurados << c.trimmed();
    if (configurados.isEmpty()) {
        configurados = padrao;
        p.campos = shell::FTextoCamposConfPesquisa(padrao);
    }
    p.texto = texto.trimmed();
    p.ordem = ordem;
    const auto conf = shell::TConfPesquisaDao(conexao).le(QStringLiteral("PRODUTO"));
    const int casas = conf && conf->decimais > 0 ? conf->decimais : 2;
    const QHash<QString, QString> titulos = FTitulosColunasProduto(conexao);

    GradePesquisaProdutos g;
    const db::Resultado r = FMontaConsultaProdutos(p).executaPagina(conexao, 1, limite);
    const db::Colunas *cols = r.colunas();
    // The configured columns in their order: the statement also brings what it needs besides them
    // (the code for the pick, what a name merely resembling another asks for).
    std::vector<int> colunas;
    for (const QString &campo : std::as_const(configurados))
        if (const int i = cols ? int(cols->nomes().indexOf(campo)) : -1; i >= 0)
            colunas.push_back(i);
    for (const int c : colunas) {
        const QString campo = cols->nomes().at(c);
        g.campos << campo;
        g.titulos << titulos.value(campo, campo);
        g.numericas.push_back(false);
    }
    for (int l = 0; l < r.quantidade(); ++l) {
        QStringList linha;
        for (std::size_t k = 0; k < colunas.size(); ++k) {
            const db::Valor &v = r[l].valor(colunas[k]);
            const QString mascara = catalogo.value(g.campos[int(k)]).second;
            // A masked figure with no row behind it (no stock row in the branch) shows as 0.
            if (std::holds_alternative<Decimal>(v) || std::holds_alternative<double>(v) ||
                (db::ehNulo(v) && !mascara.isEmpty())) {
                g.numericas[k] = true;
                linha << (mascara.isEmpty() ? shell::FTextoNumero(db::paraDecimal(v), casas)
                                            : shell::formataMascara(mascara, db::paraDecimal(v)));
            } else if (std::holds_alternative<QDate>(v)) {
                linha << std::get<QDate>(v).toString(QStringLiteral("dd/MM/yyyy"));
            } else {
                linha << db::paraTexto(v).trimmed();
            }
        }
        g.linhas.push_back(linha);
        g.codigos << r[l].texto(u"CODPROD").trimmed();
    }
    return g;
}

QString FVerificaReferenciaAntiga(db::Conexao &conexao, const QString &referencia)
{
    const QString r = referencia.trimmed().left(20);
    if (r.isEmpty())
        return {};
    auto q = conexao.consultar(
        QStringLiteral("SELECT REFERENCIAATUAL FROM RELACIONAREFANT WHERE REFERENCIAANTIGA = :PREFERENCIA"),
        {{QStringLiteral("PREFERENCIA"), r}});
    return q.vazio() ? QString() : q.primeira().texto(u"REFERENCIAATUAL").trimmed();
}

QString FMensagemReferenciaNova(const QString &nova)
{
    return QStringLiteral("- Existe uma nova referencia para este produto \r- Nova Referencia: ") + nova;
}

Decimal FEstoqueFilial(db::Conexao &conexao, const QString &empresa, const QString &codProd)
{
    auto r =
        conexao.consultar(QStringLiteral("SELECT SUM(ESTOQUE) AS ESTOQUE FROM COMPPROD "
                                         "WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODEMPRESA"), empresa}, {QStringLiteral("PCODPROD"), codProd}});
    return r.vazio() ? Decimal() : r.primeira().decimal(u"ESTOQUE");
}

QString FSegundaFilial(db::Conexao &conexao, const QString &empresa)
{
    if (empresa != QLatin1String("00"))
        return QStringLiteral("00");
    auto r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODEMPRESA FROM FILIAIS WHERE CODEMPRESA <> :PCODEMPRESA ORDER BY CODEMPRESA"),
        {{QStringLiteral("PCODEMPRESA"), empresa}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODEMPRESA").trimmed();
}

QString FFormataEstoque(const Decimal &valor)
{
    return shell::formataMascara(QStringLiteral("####0.00"), valor);
}

QString FDescricaoGrade(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const QString padrao = QStringLiteral("0000 - Grade Padrão");
    if (codGrade.isEmpty())
        return padrao;
    auto prod = conexao.consultar(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                                  {{QStringLiteral("PCODPROD"), codProd}});
    if (prod.vazio())
        return padrao;
    const db::ListaParametros p{{QStringLiteral("PCODPROD"), codProd},
                                {QStringLiteral("PCODGRADE"), codGrade}};
    auto r =
        prod.primeira().inteiro(u"GRADE") == 3
            ? conexao.consultar(
                  QStringLiteral(
                      "SELECT S1.CODSUBGRADE || S2.CODSUBGRADE || ' - ' || S1.DESCSUBGRADE || '  ' || "
                      "S2.DESCSUBGRADE AS DESCGRADE FROM PRODGRADE "
                      "INNER JOIN SUBGRADE S1 ON S1.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 1 FOR 2) "
                      "INNER JOIN SUBGRADE S2 ON S2.CODSUBGRADE = SUBSTRING(PRODGRADE.CODGRADE FROM 3 FOR 2) "
                      "WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PCODGRADE "
                      "AND S1.TIPODIVISAO = 1 AND S2.TIPODIVISAO = 2"),
                  p)
            : conexao.consultar(
                  QStringLiteral("SELECT GRADE.CODGRADE || ' - ' || GRADE.DESCRICAO AS DESCGRADE "
                                 "FROM PRODGRADE INNER JOIN GRADE ON PRODGRADE.CODGRADE = GRADE.CODGRADE "
                                 "WHERE PRODGRADE.CODPROD = :PCODPROD AND PRODGRADE.CODGRADE = :PCODGRADE"),
                  p);
    if (r.vazio() || r.primeira().nulo(u"DESCGRADE"))
        return padrao;
    return r.primeira().texto(u"DESCGRADE");
}

QStringList FAplicacoes(db::Conexao &conexao, const QString &codProd)
{
    QStringList l;
    const auto r =
        codProd.isEmpty()
            ? conexao.consultar(QStringLiteral("SELECT DISTINCT APLICACAO FROM APLICACOES"))
            : conexao.consultar(QStringLiteral("SELECT DISTINCT A.APLICACAO FROM APLICACOES A "
                                               "INNER JOIN PRODAPLIC PA ON A.CODAPLIC = PA.CODAPLIC "
                                               "WHERE PA.CODPROD = :PCODPROD"),
                                {{QStringLiteral("PCODPROD"), codProd}});
    for (const db::Linha &x : r)
        l << x.texto(u"APLICACAO").trimmed();
    return l;
}

std::vector<std::pair<QString, QString>> FListaAplicacoes(db::Conexao &conexao)
{
    std::vector<std::pair<QString, QString>> l;
    for (const db::Linha &x : conexao.consultar(QStringLiteral("SELECT CODAPLIC, APLICACAO FROM APLICACOES")))
        l.emplace_back(x.texto(u"CODAPLIC").trimmed(), x.texto(u"APLICACAO").trimmed());
    if (l.empty())
        return l;
    l.emplace_back(QStringLiteral("0000"), QStringLiteral("<TODOS>"));
    std::stable_sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    return l;
}

QStringList FSimilares(db::Conexao &conexao, const QString &codProd)
{
    // One UNION (without ALL) lists each product once however the pairs were registered.
    QStringList l;
    for (const db::Linha &x : conexao.consultar(
             QStringLiteral(
                 "SELECT CODPROD2 AS CODPROD FROM CADSIMILAR WHERE CODPROD = :PCODPROD "
                 "UNION SELECT CODPROD FROM CADSIMILAR WHERE CODPROD2 = :PCODPROD "
                 "UNION SELECT C.CODPROD2 AS CODPROD FROM CADSIMILAR C "
                 "WHERE C.CODPROD IN (SELECT CA.CODPROD FROM CADSIMILAR CA WHERE CA.CODPROD2 = :PCODPROD)"),
             {{QStringLiteral("PCODPROD"), codProd}})) {
        const QString c = x.texto(u"CODPROD").trimmed();
        if (c != codProd.trimmed() && !l.contains(c))
            l << c;
    }
    return l;
}

bool CacheSimilares::FTemSimilar(const QString &codProd)
{
    auto i = m_cache.constFind(codProd);
    if (i != m_cache.constEnd())
        return *i;
    const bool tem = !FSimilares(m_conexao, codProd).isEmpty();
    m_cache.insert(codProd, tem);
    return tem;
}

QHash<QString, QString> FTitulosColunasPreco(db::Conexao &conexao)
{
    QHash<QString, QString> t;
    auto r = conexao.consultar(QStringLiteral("SELECT TITULOPESQPRODPRECO, TITULOPESQPRODPRECO2, "
                                              "TITULOPESQPRODPRECO3, TITULOPESQPRODPRECO4 FROM PARAPDV"));
    if (r.vazio())
        return t;
    const db::Linha &l = r.primeira();
    const char *const campos[][2] = {{"PRECO", "TITULOPESQPRODPRECO"},
                                     {"PRECO2", "TITULOPESQPRODPRECO2"},
                                     {"PRECO3", "TITULOPESQPRODPRECO3"},
                                     {"PRECO4", "TITULOPESQPRODPRECO4"}};
    for (const auto &c : campos) {
        const QString v = l.texto(QString::fromLatin1(c[1])).trimmed();
        if (!v.isEmpty())
            t.insert(QLatin1String(c[0]), v);
    }
    return t;
}

QHash<QString, QString> FTitulosColunasProduto(db::Conexao &conexao)
{
    QHash<QString, QString> t;
    for (const shell::LinhaVarCorel &l : shell::TVarCorelDao(conexao).linhas(QStringLiteral("FPROPRODU"))) {
        const QString tabela = l.TABELA.trimmed().toUpper(), campo = l.CAMPO.trimmed().toUpper();
        if ((tabela == u"PRODUTO" || tabela == u"COMPPROD") && !t.contains(campo) &&
            !l.DESCRICAO.trimmed().isEmpty())
            t.insert(campo, l.DESCRICAO.trimmed());
    }
    const QHash<QString, QString> precos = FTitulosColunasPreco(conexao);
    for (auto i = precos.cbegin(); i != precos.cend(); ++i)
        t.insert(i.key(), i.value());
    return t;
}

db::Resultado FLocalizaGrupos(db::Conexao &conexao, const QString &texto)
{
    return conexao.consultar(QStringLiteral("SELECT * FROM GRUPROD WHERE DESCRICAO STARTING WITH :PDESCRICAO "
                                            "ORDER BY DESCRICAO"),
                             {{QStringLiteral("PDESCRICAO"), texto.toUpper()}});
}

db::Resultado FLocalizaFabricantes(db::Conexao &conexao, const QString &texto)
{
    return conexao.consultar(QStringLiteral("SELECT CODFABRIC, DESCRICAO FROM CADFABR "
                                            "WHERE DESCRICAO STARTING WITH :PDESCRICAO ORDER BY DESCRICAO"),
                             {{QStringLiteral("PDESCRICAO"), texto.trimmed().toUpper()}});
}

QString FCompletaCodigoProduto(const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.size() < 6 && (c.startsWith(QLatin1Char('P'), Qt::CaseInsensitive) ||
                         c.startsWith(QLatin1Char('S'), Qt::CaseInsensitive)))
        return c.left(1).toUpper() + shell::FZeroEsquerda(c.mid(1), 5);
    return c;
}

ProdutoValidado FValidaProdutoFrame(db::Conexao &conexao, const QString &digitado, bool criticar)
{
    ProdutoValidado v;
    QString codigo = FCompletaCodigoProduto(digitado);
    if (codigo.isEmpty()) {
        v.valido = true;
        return v;
    }
    QString chave;
    db::Resultado achado;
    if (!produtos::FLocalizaProdutoDbx(conexao, codigo, produtos::FChavesPesquisa(conexao), chave, 13,
                                       v.avisos, &achado) ||
        achado.vazio()) {
        v.mensagem = shell::kMsgProdutoNaoCadastrado;
        return v;
    }
    const QString cod = achado.primeira().texto(u"CODPROD").trimmed();
    auto r = conexao.consultar(
        QStringLiteral(
            "SELECT CODPROD, DESCRICAO, PRODBLOQUEADO, ATIVO FROM PRODUTO WHERE CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), cod}});
    if (r.vazio()) {
        v.mensagem = shell::kMsgProdutoNaoCadastrado;
        return v;
    }
    const db::Linha &l = r.primeira();
    if (criticar && l.texto(u"PRODBLOQUEADO").trimmed() == QLatin1String("S")) {
        v.mensagem = QStringLiteral("Produto bloqueado!");
        return v;
    }
    if (criticar && l.texto(u"ATIVO").trimmed() == QLatin1String("N")) {
        v.mensagem = QStringLiteral("Produto desativado!");
        return v;
    }
    v.valido = true;
    v.codProd = cod;
    v.descricao = l.texto(u"DESCRICAO").trimmed();
    return v;
}

} // namespace produtos
