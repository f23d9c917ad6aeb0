#include "products/Produto.h"

#include "shell/db/EmLotes.h"

namespace produtos {

std::optional<QString> FCodigoPorChaves(db::Conexao &conexao, const QString &texto, const QStringList &chaves)
{
    for (const QString &chave : chaves) {
        QString coluna, valor = texto;
        if (chave == u"Código Produto") {
            coluna = QStringLiteral("CODPROD");
            valor = texto.rightJustified(6, QLatin1Char('0'));
            if (valor.size() > 6)
                continue;
        } else if (chave == u"Referência")
            coluna = QStringLiteral("REFERENCIA");
        else if (chave == u"Referência Fabricante")
            coluna = QStringLiteral("REFFABRICANTE");
        else
            continue;
        const db::Resultado r = conexao.consultar(
            QStringLiteral("SELECT FIRST 1 CODPROD FROM PRODUTO WHERE %1 = :PTEXTO").arg(coluna),
            {{QStringLiteral("PTEXTO"), valor}});
        if (!r.vazio())
            return r.primeira().texto(u"CODPROD");
    }
    return std::nullopt;
}

std::optional<CustoComissaoProduto> FCustoComissaoProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CUSTOOPERC, COMISSAO FROM PRODUTO WHERE CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODPROD"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return CustoComissaoProduto{r.primeira().decimal(u"CUSTOOPERC"), r.primeira().decimal(u"COMISSAO")};
}

namespace {

const char *const kColunasProduto =
    "CODPROD, DESCRICAO, REFERENCIA, UNIDADEENT, UNIDADESAIDA, CODGRUPO, TIPOPROD, GRADE, "
    "CODPRODBAIXA, MULTDIVBAIXA, FATORCONVBAIXA, MULTDIVIDE, FATORCONVERSAO, CONTROLESERIE, "
    "CONTROLELOTE, PRINCIPALFORNEC, ATIVO, FRACIONADO, TIPOENTREGA, LIMINILOTEENTREGA, "
    "LIMFIMLOTEENTREGA, MULTIPLO, PRODBLOQUEADO, CODSUBGRUPO, PRECOPROMO, DATAINIPROMO, DATAFIMPROMO";

Produto produtoDaLinha(const db::Linha &l)
{
    Produto p;
    p.codProd = l.texto(u"CODPROD");
    p.descricao = l.texto(u"DESCRICAO");
    p.referencia = l.texto(u"REFERENCIA");
    p.unidadeEnt = l.texto(u"UNIDADEENT");
    p.unidadeSaida = l.texto(u"UNIDADESAIDA");
    p.codGrupo = l.texto(u"CODGRUPO");
    p.tipoProd = l.texto(u"TIPOPROD");
    p.grade = int(l.inteiro(u"GRADE"));
    p.codProdBaixa = l.texto(u"CODPRODBAIXA");
    p.multDivBaixa = l.texto(u"MULTDIVBAIXA");
    p.fatorConvBaixa = l.decimal(u"FATORCONVBAIXA");
    p.multDivide = l.texto(u"MULTDIVIDE");
    p.fatorConversao = l.decimal(u"FATORCONVERSAO");
    p.controleSerie = l.texto(u"CONTROLESERIE");
    p.controleLote = l.texto(u"CONTROLELOTE");
    p.principalFornec = l.texto(u"PRINCIPALFORNEC");
    p.ativo = l.texto(u"ATIVO");
    p.fracionado = l.texto(u"FRACIONADO");
    p.tipoEntrega = l.texto(u"TIPOENTREGA");
    p.limIniLoteEntrega = l.decimal(u"LIMINILOTEENTREGA");
    p.limFimLoteEntrega = l.decimal(u"LIMFIMLOTEENTREGA");
    p.multiplo = l.decimal(u"MULTIPLO");
    p.prodBloqueado = l.texto(u"PRODBLOQUEADO");
    p.codSubgrupo = l.texto(u"CODSUBGRUPO");
    p.precoPromo = l.decimal(u"PRECOPROMO");
    p.dataIniPromo = l.data(u"DATAINIPROMO");
    p.dataFimPromo = l.data(u"DATAFIMPROMO");
    return p;
}

} // namespace

std::optional<Produto> FLeProduto(db::Conexao &conexao, const QString &codProd)
{
    // Read for every line of a sale and its stock rows: prepared once for the connection.
    db::Comando &cmd = conexao.leitura(QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODPROD = :PCODPROD")
                                           .arg(QLatin1String(kColunasProduto)));
    cmd.bind(u"PCODPROD", codProd);
    const db::Resultado r = cmd.executar();
    if (r.vazio())
        return std::nullopt;
    return produtoDaLinha(r.primeira());
}

std::optional<db::Linha> FRegistroProduto(db::Conexao &conexao, ChaveProduto chave, const QString &valor)
{
    const char *coluna = chave == ChaveProduto::Codigo       ? "CODPROD"
                         : chave == ChaveProduto::Referencia ? "REFERENCIA"
                                                             : "REFFABRICANTE";
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE %1 = :PVALOR ORDER BY CODPROD")
                              .arg(QLatin1String(coluna)),
                          {{QStringLiteral("PVALOR"), valor}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira();
}

std::vector<std::optional<Produto>> FLeProdutos(db::Conexao &conexao, const QStringList &codigos)
{
    std::vector<std::optional<Produto>> r(size_t(codigos.size()));
    db::consultaEmLotes(
        conexao,
        QStringLiteral("SELECT %1 FROM PRODUTO WHERE CODPROD IN (%2)")
            .arg(QLatin1String(kColunasProduto), QStringLiteral("%1")),
        codigos, [](db::Comando &) {},
        [&](const db::Linha &l) {
            const QString cod = db::semBrancosAoFim(l.texto(u"CODPROD"));
            for (qsizetype k = 0; k < codigos.size(); ++k)
                if (db::semBrancosAoFim(codigos[k]) == cod)
                    r[size_t(k)] = produtoDaLinha(l);
        });
    return r;
}

namespace {

std::optional<CodigoDescricao> primeiro(const db::Resultado &r)
{
    if (r.vazio())
        return std::nullopt;
    return CodigoDescricao{r.primeira().texto(u"CODPROD"), r.primeira().texto(u"DESCRICAO")};
}

} // namespace

std::vector<CodigoDescricao> FProdutosDoGrupo(db::Conexao &conexao, const QString &codGrupo)
{
    std::vector<CodigoDescricao> r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral(
                 "SELECT CODPROD, DESCRICAO FROM PRODUTO WHERE CODGRUPO = :PGRUPO ORDER BY CODPROD"),
             {{QStringLiteral("PGRUPO"), codGrupo}}))
        r.push_back({l.texto(u"CODPROD"), l.texto(u"DESCRICAO")});
    return r;
}

std::optional<CodigoDescricao> FProdutoVizinho(db::Conexao &conexao, const QString &codProd,
                                               const QString &descricao, bool alfabetica, bool proximo)
{
    QString sql;
    if (alfabetica)
        sql = proximo
                  ? QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO WHERE DESCRICAO > :PCHAVE "
                                   "ORDER BY DESCRICAO, CODPROD")
                  : QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO WHERE DESCRICAO < :PCHAVE "
                                   "ORDER BY DESCRICAO DESC, CODPROD DESC");
    else
        sql = proximo
                  ? QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO WHERE CODPROD > :PCHAVE "
                                   "ORDER BY CODPROD")
                  : QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO WHERE CODPROD < :PCHAVE "
                                   "ORDER BY CODPROD DESC");
    return primeiro(conexao.consultar(sql, {{QStringLiteral("PCHAVE"), alfabetica ? descricao : codProd}}));
}

std::optional<CodigoDescricao> FProdutoExtremo(db::Conexao &conexao, bool maior)
{
    return primeiro(conexao.consultar(
        maior ? QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO ORDER BY CODPROD DESC")
              : QStringLiteral("SELECT FIRST 1 CODPROD, DESCRICAO FROM PRODUTO ORDER BY CODPROD")));
}

QStringList FGradesDoProduto(db::Conexao &conexao, const QString &codProd)
{
    QStringList r;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD ORDER BY CODGRADE"),
             {{QStringLiteral("PCODPROD"), codProd}}))
        r << l.texto(u"CODGRADE");
    return r;
}

std::optional<QString> FGradeCadastrada(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRADE"), codGrade}});
    if (r.vazio())
        return std::nullopt;
    return r.primeira().texto(u"CODGRADE");
}

std::optional<GradeCodBarraProduto> FGradePorCodBarra(db::Conexao &conexao, const QString &codBarra)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT FIRST 1 G.CODPROD, G.CODGRADE, P.GRADE, P.MULTIPLO FROM PRODGRADE G "
                       "INNER JOIN PRODUTO P ON P.CODPROD = G.CODPROD WHERE G.CODBARRA = :PCODBARRA"),
        {{QStringLiteral("PCODBARRA"), codBarra}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return GradeCodBarraProduto{l.texto(u"CODPROD"), l.texto(u"CODGRADE"), int(l.inteiro(u"GRADE")),
                                l.decimal(u"MULTIPLO")};
}

std::optional<ProdutoReferencia> FProdutoPorReferencia(db::Conexao &conexao, const QString &referencia)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT FIRST 1 CODPROD, MULTIPLO, (SELECT COUNT(*) FROM PRODGRADE G WHERE G.CODPROD = "
            "PRODUTO.CODPROD AND G.CODGRADE <> '0000') AS GRADES FROM PRODUTO WHERE REFERENCIA = "
            ":PREFERENCIA"),
        {{QStringLiteral("PREFERENCIA"), referencia}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ProdutoReferencia{l.texto(u"CODPROD"), l.decimal(u"MULTIPLO"), int(l.inteiro(u"GRADES"))};
}

std::vector<ProdutoBalanca> FProdutosPorInicioReferencia(db::Conexao &conexao, const QString &inicio)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT REFERENCIA, DESCRICAO, UNIDADESAIDA, PRECO, CAMPOLIVRE1, CAMPOLIVRE2, CAMPOLIVRE3, "
            "CAMPOLIVRE4 FROM PRODUTO WHERE REFERENCIA STARTING WITH :PINICIO ORDER BY CODPROD"),
        {{QStringLiteral("PINICIO"), inicio}});
    std::vector<ProdutoBalanca> produtos;
    produtos.reserve(std::size_t(r.quantidade()));
    for (const db::Linha &l : r)
        produtos.push_back({l.texto(u"REFERENCIA"),
                            l.texto(u"DESCRICAO"),
                            l.texto(u"UNIDADESAIDA"),
                            l.decimal(u"PRECO"),
                            {l.texto(u"CAMPOLIVRE1"), l.texto(u"CAMPOLIVRE2"), l.texto(u"CAMPOLIVRE3"),
                             l.texto(u"CAMPOLIVRE4")}});
    return produtos;
}

bool FFamiliaExigeReceitas(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT F.RECEITASOBRIGATORIAS FROM FAMILIA F INNER JOIN PRODUTO P "
                                         "ON P.CODFAMILIA = F.CODIGO AND P.CODPROD = :PPROD"),
                          {{QStringLiteral("PPROD"), codProd}});
    return !r.vazio() && r.primeira().inteiro(u"RECEITASOBRIGATORIAS") == 1;
}

bool FExigeReceituario(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral("SELECT CONTROLERECEITUARIO FROM PRODUTODETALHE WHERE CODPROD = :PPROD"),
        {{QStringLiteral("PPROD"), codProd}});
    return !r.vazio() && r.primeira().texto(u"CONTROLERECEITUARIO").trimmed().toUpper() == u"S";
}

void PMarcaControleGrade(db::Conexao &conexao, const QString &codProd)
{
    conexao.executar(QStringLiteral("UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD = :PPROD"),
                     {{QStringLiteral("PPROD"), codProd}});
}

bool FGradeExiste(db::Conexao &conexao, const QString &codGrade)
{
    return !conexao
                .consultar(QStringLiteral("SELECT 1 AS X FROM GRADE WHERE CODGRADE = :PGRADE"),
                           {{QStringLiteral("PGRADE"), codGrade}})
                .vazio();
}

void PIncluiGrade(db::Conexao &conexao, const QString &codGrade, const QString &descricao)
{
    conexao.executar(QStringLiteral("INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES (:PGRADE, :PDESCRICAO)"),
                     {{QStringLiteral("PGRADE"), codGrade}, {QStringLiteral("PDESCRICAO"), descricao}});
}

void PExcluiGrade(db::Conexao &conexao, const QString &codGrade)
{
    conexao.executar(QStringLiteral("DELETE FROM GRADE WHERE CODGRADE = :PGRADE"),
                     {{QStringLiteral("PGRADE"), codGrade}});
}

bool FGradeEmProduto(db::Conexao &conexao, const QString &codGrade)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM PRODGRADE WHERE CODGRADE = :PGRADE"),
                           {{QStringLiteral("PGRADE"), codGrade}})
                .vazio();
}

void PLigaGradeAoProduto(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    conexao.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES (:PPROD, :PGRADE)"),
                     {{QStringLiteral("PPROD"), codProd}, {QStringLiteral("PGRADE"), codGrade}});
}

void PDesligaGradeDoProduto(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    conexao.executar(QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :PPROD AND CODGRADE = :PGRADE"),
                     {{QStringLiteral("PPROD"), codProd}, {QStringLiteral("PGRADE"), codGrade}});
}

QStringList FCodigosAvulsos(db::Conexao &conexao)
{
    QStringList r;
    for (const db::Linha &l : conexao.consultar(QStringLiteral(
             "SELECT CODPROD FROM PRODUTO WHERE CODPROD STARTING WITH 'P' OR CODPROD STARTING WITH 'S' "
             "ORDER BY CODPROD")))
        r << l.texto(u"CODPROD").trimmed();
    return r;
}

QString FCsosnProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODCSOSN FROM PRODUTODETALHE WHERE CODPROD = :P"),
                          {{QStringLiteral("P"), codProd}});
    return r.vazio() ? QString() : r.primeira().texto(u"CODCSOSN").trimmed();
}

bool FTemDadosAnvisa(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT CAMPOLIVRE1, CAMPOLIVRE2, CAMPOLIVRE3, CAMPOLIVRE4 FROM PRODUTO WHERE CODPROD = :P"),
        {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return false;
    for (const char *c : {"CAMPOLIVRE1", "CAMPOLIVRE2", "CAMPOLIVRE3", "CAMPOLIVRE4"})
        if (!r.primeira().texto(QString::fromLatin1(c)).trimmed().isEmpty())
            return true;
    return false;
}

std::optional<ClassificacaoProduto> FClassificacaoProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODFABRIC, CODCLASFIS FROM PRODUTO WHERE CODPROD = :P"),
                          {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return std::nullopt;
    return ClassificacaoProduto{r.primeira().texto(u"CODFABRIC").trimmed(),
                                r.primeira().texto(u"CODCLASFIS").trimmed()};
}

std::optional<SubsTribSaidaProduto> FSubsTribSaidaProduto(db::Conexao &conexao, const QString &codProd)
{
    const db::Resultado r = conexao.consultar(
        QStringLiteral(
            "SELECT SUBSTRIBSAIDA, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, SUBSTRIBSAIDAR1, "
            "PERCBASESUBSTRIBSAIDAR1, PERCICMSSUBSTRIBSAIDAR1, SUBSTRIBSAIDAR2, PERCBASESUBSTRIBSAIDAR2, "
            "PERCICMSSUBSTRIBSAIDAR2, SUBSTRIBSAIDAR3, PERCBASESUBSTRIBSAIDAR3, PERCICMSSUBSTRIBSAIDAR3, "
            "SUBSTRIBSAIDAR4, PERCBASESUBSTRIBSAIDAR4, PERCICMSSUBSTRIBSAIDAR4, CODSEGMENTOSUBTRIBSAIDA, "
            "TIPOPROD, CODCLASFIS FROM PRODUTO WHERE CODPROD = :P"),
        {{QStringLiteral("P"), codProd}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    SubsTribSaidaProduto p;
    for (int i = 0; i < 5; ++i) {
        const QString sufixo = i == 0 ? QString() : QStringLiteral("R%1").arg(i);
        const QString st = QStringLiteral("SUBSTRIBSAIDA") + sufixo;
        const QString base = QStringLiteral("PERCBASESUBSTRIBSAIDA") + sufixo;
        const QString icms = QStringLiteral("PERCICMSSUBSTRIBSAIDA") + sufixo;
        p.substTrib[std::size_t(i)] = l.texto(st).trimmed();
        p.percBase[std::size_t(i)] = l.nulo(base) ? Decimal(0) : l.decimal(base);
        p.percIcms[std::size_t(i)] = l.nulo(icms) ? Decimal(0) : l.decimal(icms);
    }
    p.codSegmentoSubTribSaida = l.texto(u"CODSEGMENTOSUBTRIBSAIDA").trimmed();
    p.tipoProd = l.texto(u"TIPOPROD").trimmed();
    p.codClasFis = l.texto(u"CODCLASFIS").trimmed();
    return p;
}

} // namespace produtos
