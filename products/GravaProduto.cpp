#include "GravaProduto.h"

#include "products/ConfProd.h"
#include "products/DescricaoCadProd.h"
#include "products/EspelhoMercadoria.h"
#include "products/MensagensProdutos.h"
#include "products/NumeracaoProduto.h"
#include "products/VerificacoesProduto.h"
#include "shell/cadastro/CodigoNovo.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace produtos {

namespace {

int decimais(db::Conexao &c, const char *tabela, const char *coluna, int padrao)
{
    bool ok = false;
    const int n = FValorParametro(c, tabela, coluna).toInt(&ok);
    return ok ? std::clamp(n, 0, MaximoDecimais) : padrao;
}

// Whether a price or cost changes what is stored: compared as the column keeps it.
bool mudaGravado(const Decimal &antigo, const Decimal &novo)
{
    return shell::FArredonda(MaximoDecimais, antigo) != shell::FArredonda(MaximoDecimais, novo);
}

// The movement date of the session, today when it has none.
QDate dataMovimento(const shell::Sessao &s)
{
    const QDate d = s.dataMovimento();
    return d.isValid() ? d : QDate::currentDate();
}

// What the save reads of the settings, once per save, and the session it runs in.
struct Parametros
{
    shell::Sessao sessao;
    bool precoPorFilial, precoCustoInt, controleSerie, controleLote, farmaciaPopular, subsTribSaida,
        enviaArqFiscal, formulaPvVazia, importaCfop, icmsPorEmpresa, usarLog;
    int decimaisPreco, decimaisCusto;

    Parametros(db::Conexao &c, shell::Sessao s) : sessao(std::move(s))
    {
        precoPorFilial = FValorParametro(c, "PARAFAT", "PRECOPORFILIAL") == u"S";
        precoCustoInt = FValorParametro(c, "PARAFAT", "PRECOCUSTOINT") == u"S";
        controleSerie = FValorParametro(c, "PARAFAT", "CONTROLESERIE") == u"S";
        controleLote = FValorParametro(c, "PARAFAT", "CONTROLELOTE") == u"S";
        farmaciaPopular = FValorParametro(c, "PARACAD", "CONTROLAFARMACIAPOPULAR") == u"S";
        subsTribSaida = FValorParametro(c, "PARACAD", "SUBSTRIBSAIDA") == u"S";
        enviaArqFiscal =
            FValorParametro(c, "PARACAD", "ENVIAARQFISCINTERNET") == u"S" &&
            shell::FExisteCampo(c, QStringLiteral("PRODUTO"), QStringLiteral("ITEMPORTARIA790")) &&
            shell::FExisteCampo(c, QStringLiteral("PRODUTO"), QStringLiteral("ENVIADO"));
        formulaPvVazia = FValorParametro(c, "PARAFAT", "FORMULAPV").isEmpty();
        importaCfop = FValorParametro(c, "PARANF", "IMPORTACFOPORCPDV") == u"S";
        icmsPorEmpresa = FValorParametro(c, "PARACAD", "TRIBUTACAOICMSEMPRESA") == u"S";
        usarLog = shell::FUsarLog(c);
        decimaisPreco = decimais(c, "PARAFAT", "DECIMAISPRECOSPRODUTO", 3);
        decimaisCusto = decimais(c, "PARACAD", "DECIMAISPRECOCUSTO", 3);
    }

    // Whether a column of the model's `valores` is written under these settings.
    bool escreve(const QString &coluna) const
    {
        if (coluna.startsWith(u"SUBSTRIBSAIDA") || coluna.startsWith(u"PERCBASESUBSTRIBSAIDA") ||
            coluna.startsWith(u"PERCICMSSUBSTRIBSAIDA"))
            return subsTribSaida;
        if (coluna == u"ITEMPORTARIA790" || coluna == u"ITEMPORTARIAFORAUF")
            return enviaArqFiscal;
        if (coluna == u"SUGESTAO")
            return formulaPvVazia;
        if (coluna == u"CFOPDENTROUF" || coluna == u"CFOPFORAUF")
            return importaCfop;
        if (coluna == u"DATAINIPROMO")
            return false; // written by the promotion's rule
        return true;
    }
};

// A grade product without stock rows or grades: the save stops with this text alone.
class ErroCustoSemGrade : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

QString textoErro(const std::exception &e)
{
    if (const auto *n = dynamic_cast<const shell::ErroNegocio *>(&e))
        return n->texto();
    if (const auto *b = dynamic_cast<const db::ErroBanco *>(&e))
        return b->mensagem();
    return QString::fromStdString(e.what());
}

QString simNao(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

db::Valor dataOuNulo(const std::optional<QDate> &d)
{
    return d && d->isValid() ? db::Valor(*d) : db::Nulo;
}

QStringList filiais(db::Conexao &c)
{
    QStringList r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA")))
        r << l.texto(u"CODEMPRESA").trimmed();
    return r;
}

// The record's integration row from the table's row as stored now.
void integraLinha(db::Conexao &c, bool integracao, const QString &tabela, const QString &sql,
                  db::ListaParametros parametros, const QString &chave, const QString &acao,
                  const QString &origem)
{
    if (!integracao)
        return;
    const db::Resultado r = c.consultar(sql, parametros);
    std::vector<shell::CampoIntegracao> campos;
    if (!r.vazio()) {
        const db::Linha &l = r.primeira();
        for (int i = 0; i < l.quantidade(); ++i)
            campos.push_back({l.valor(i), l.colunas().nomes().at(i) == u"OBSERVACAO"});
    }
    shell::PGravaMvInteg(c, tabela, chave, acao, campos, origem);
}

void integraProduto(db::Conexao &c, bool integracao, const QString &codProd, const QString &acao)
{
    integraLinha(c, integracao, QStringLiteral("Produto"),
                 QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCOD"),
                 {{QStringLiteral("PCOD"), codProd}}, codProd, acao, QStringLiteral("Produto"));
}

void integraCompProd(db::Conexao &c, bool integracao, const QString &codProd, const QString &empresa,
                     const QString &grade, const QString &acao)
{
    integraLinha(c, integracao, QStringLiteral("COMPPROD"),
                 QStringLiteral("SELECT * FROM COMPPROD WHERE CODPROD = :PCOD AND CODEMPRESA = :PEMP AND "
                                "CODGRADE = :PGRADE"),
                 {{QStringLiteral("PCOD"), codProd},
                  {QStringLiteral("PEMP"), empresa},
                  {QStringLiteral("PGRADE"), grade}},
                 codProd + u';' + empresa + u';' + grade + u';', acao, QStringLiteral("CompProd"));
}

// --- PRODUTO ---

QString tipoProdGravado(const QString &tipo)
{
    if (tipo == u"T")
        return QStringLiteral("R");
    if (tipo == u"P")
        return QStringLiteral("V");
    return tipo;
}

QString tipoDiversos(const std::array<bool, 6> &tipos)
{
    QString r;
    for (std::size_t i = 0; i < tipos.size(); ++i)
        if (tipos[i])
            r += QChar(u'1' + char16_t(i));
    return r;
}

// Appends a column and its value to a write's list.
auto poeEm(std::vector<std::pair<QString, db::Valor>> &colunas)
{
    return [&colunas](const char *coluna, db::Valor v) {
        colunas.emplace_back(QLatin1String(coluna), std::move(v));
    };
}

// The four price tiers' margin, caption and price, tier by tier.
void poeFaixasPreco(std::vector<std::pair<QString, db::Valor>> &colunas, const ProdutoModelo &p)
{
    const auto poe = poeEm(colunas);
    static const char *const lucros[] = {"LUCRO", "LUCRO2", "LUCRO3", "LUCRO4"};
    static const char *const nomes[] = {"DESCRICAOPRECO", "DESCRICAOPRECO2", "DESCRICAOPRECO3",
                                        "DESCRICAOPRECO4"};
    static const char *const precos[] = {"PRECO", "PRECO2", "PRECO3", "PRECO4"};
    for (std::size_t i = 0; i < 4; ++i) {
        poe(lucros[i], p.Precos[i].Lucro);
        poe(nomes[i], p.Precos[i].DescricaoPreco);
        poe(precos[i], p.Precos[i].Preco);
    }
}

bool promocaoValida(const ProdutoModelo &p)
{
    return p.PrecoPromocional > Decimal(0) && p.DataIniPromocao && p.DataIniPromocao->isValid() &&
           p.DataFimPromocao && p.DataFimPromocao->isValid();
}

// The PRODUTO columns the save writes, in the order the product form writes them.
std::vector<std::pair<QString, db::Valor>> colunasProduto(const ProdutoModelo &p, const Parametros &par,
                                                          bool inclusao, const QString &descricaoGuardada)
{
    std::vector<std::pair<QString, db::Valor>> c;
    const auto poe = poeEm(c);
    poe("TIPOPROD", tipoProdGravado(p.TipoProd));
    poe("PRODBLOQUEADO", simNao(p.ProdBloqueado));
    poe("ATIVO", inclusao || !p.Desativado ? QStringLiteral("S") : QStringLiteral("N"));
    poe("CONSIDERACOMISSAO", simNao(p.ConsideraComissao));
    if (par.enviaArqFiscal && descricaoGuardada != p.Descricao)
        poe("ENVIADO", QStringLiteral("N"));
    poe("DESCRICAO", p.Descricao);
    for (const QString &coluna : colunasProdutoModelo()) {
        const auto it = p.valores.find(coluna);
        if (it != p.valores.end() && par.escreve(coluna))
            c.emplace_back(coluna, it->second);
    }
    poe("TIPOLISTA", QString::number(qBound(0, p.TipoLista, 3)));
    const QString familia = p.CodFamilia.trimmed();
    poe("CODFAMILIA", familia.isEmpty() ? db::Nulo : db::Valor(familia));
    poe("TIPOENTREGA", p.TipoEntregaEntrega ? QStringLiteral("E") : QStringLiteral("R"));
    poe("FRACIONADO", simNao(p.Fracionado));
    if (par.controleSerie) {
        poe("CONTROLESERIE", p.ControleSerie);
        poe("ACEITAPRECOZERO", simNao(p.AceitaPrecoZero));
        poe("VLRCOBRAROPER", p.VlrCobrarOper);
    }
    if (par.controleLote)
        poe("CONTROLELOTE", p.ControleLote);
    poe("FARMACIAPOPULAR", par.farmaciaPopular ? simNao(p.UsaFarmaciaPopular) : QStringLiteral("N"));
    poe("SUBSTRIB", simNao(p.SubsTrib));
    poe("TIPODIVERSOS", tipoDiversos(p.TipoDiversos));
    poe("PRINCIPALFORNEC", p.PrincipalFornec);
    poe("DATA_ULT_ALTERACAO", QDate::currentDate());
    if (!par.precoPorFilial) {
        poeFaixasPreco(c, p);
        const bool promocao = promocaoValida(p);
        poe("PRECOPROMO", promocao ? p.PrecoPromocional : Decimal(0));
        poe("DATAINIPROMO", promocao ? dataOuNulo(p.DataIniPromocao) : db::Nulo);
        poe("DATAFIMPROMO", promocao ? dataOuNulo(p.DataFimPromocao) : db::Nulo);
    }
    poe("CUSTOOPERC", p.CustoOperc / Decimal(100));
    poe("OBSERVACAO", p.Observacao);
    if (inclusao)
        poe("DT_CADASTRO", dataMovimento(par.sessao));
    poe("GRADE", std::int64_t(p.tipoGrade()));
    return c;
}

void insereLinha(db::Conexao &c, const QString &tabela,
                 const std::vector<std::pair<QString, db::Valor>> &colunas)
{
    QStringList nomes, marcas;
    for (const auto &[nome, valor] : colunas) {
        nomes << nome;
        marcas << u':' + nome;
    }
    db::Comando cmd = c.preparar(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(u", "), marcas.join(u", ")));
    for (const auto &[nome, valor] : colunas)
        cmd.bind(nome, valor);
    cmd.executar();
}

int atualizaLinha(db::Conexao &c, const QString &tabela,
                  const std::vector<std::pair<QString, db::Valor>> &colunas, const QString &onde,
                  db::ListaParametros chave)
{
    QStringList sets;
    for (const auto &[nome, valor] : colunas)
        sets << nome + QStringLiteral(" = :") + nome;
    db::Comando cmd =
        c.preparar(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(tabela, sets.join(u", "), onde));
    for (const auto &[nome, valor] : colunas)
        cmd.bind(nome, valor);
    for (const auto &[nome, valor] : chave)
        cmd.bind(nome, valor);
    cmd.executar();
    return cmd.linhasAfetadas();
}

// Prices per branch: each branch's row is updated (its triggers then keep the previous price 1)
// or inserted when missing.
void gravaPrecoFilial(db::Conexao &c, ProdutoModelo &p, const Parametros &par, const QString &codProd)
{
    const bool promocao = promocaoValida(p);
    if (!promocao) {
        p.PrecoPromocional = Decimal(0);
        p.DataIniPromocao.reset();
        p.DataFimPromocao.reset();
    }
    std::vector<std::pair<QString, db::Valor>> colunas;
    const auto poe = poeEm(colunas);
    poeFaixasPreco(colunas, p);
    poe("DATAINIPROMO", dataOuNulo(p.DataIniPromocao));
    poe("DATAFIMPROMO", dataOuNulo(p.DataFimPromocao));
    poe("PRECOPROMO", p.PrecoPromocional);
    const QStringList empresas = p.Propagar ? filiais(c) : QStringList{par.sessao.CodEmpresaAtual};
    for (const QString &empresa : empresas) {
        if (atualizaLinha(c, QStringLiteral("PRECOFILIAL"), colunas,
                          QStringLiteral("CODEMPRESA = :PEMP AND CODPROD = :PCOD"),
                          {{QStringLiteral("PEMP"), empresa}, {QStringLiteral("PCOD"), codProd}}) > 0)
            continue;
        auto linha = colunas;
        linha.insert(linha.begin(),
                     {{QStringLiteral("CODEMPRESA"), empresa}, {QStringLiteral("CODPROD"), codProd}});
        insereLinha(c, QStringLiteral("PRECOFILIAL"), linha);
    }
}

void gravaDetalhe(db::Conexao &c, const ProdutoModelo &p, const QString &codProd)
{
    std::vector<std::pair<QString, db::Valor>> colunas;
    for (const QString &coluna : colunasDetalheModelo()) {
        const auto it = p.detalhe.find(coluna);
        if (it != p.detalhe.end())
            colunas.emplace_back(coluna, it->second);
    }
    const bool existe = !c.consultar(QStringLiteral("SELECT 1 FROM PRODUTODETALHE WHERE CODPROD = :PCOD"),
                                     {{QStringLiteral("PCOD"), codProd}})
                             .vazio();
    if (existe) {
        if (!colunas.empty())
            atualizaLinha(c, QStringLiteral("PRODUTODETALHE"), colunas, QStringLiteral("CODPROD = :PCOD"),
                          {{QStringLiteral("PCOD"), codProd}});
        return;
    }
    colunas.insert(colunas.begin(), {QStringLiteral("CODPROD"), codProd});
    insereLinha(c, QStringLiteral("PRODUTODETALHE"), colunas);
}

// --- Grades and stock rows ---

// Stock rows of grades the product no longer keeps, never moved. Without grades, and for special
// grades, the stock is grade "0000".
void removeEstoqueSemGrade(db::Conexao &c, const QString &codProd, int tipo)
{
    c.executar(QStringLiteral("DELETE FROM COMPPROD WHERE COMPPROD.CODPROD = :PCODPROD AND "
                              "(CASE WHEN :PTIPO IN (0, 2) THEN COMPPROD.CODGRADE <> '0000' ELSE NOT EXISTS "
                              "(SELECT * FROM PRODGRADE WHERE PRODGRADE.CODPROD = COMPPROD.CODPROD AND "
                              "PRODGRADE.CODGRADE = COMPPROD.CODGRADE) END) AND NOT EXISTS "
                              "(SELECT * FROM MVGERAL WHERE MVGERAL.CODEMPRESA = COMPPROD.CODEMPRESA AND "
                              "MVGERAL.CODPROD = COMPPROD.CODPROD AND MVGERAL.CODGRADE = COMPPROD.CODGRADE)"),
               {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PTIPO"), std::int64_t(tipo)}});
}

void gravaGrades(db::Conexao &c, const ProdutoModelo &p, const Parametros &par, const QString &codProd)
{
    const int tipo = p.tipoGrade();
    if (tipo == 0) {
        // No grade kind: the product keeps no grades (the sale units still go).
        ConjuntoGrades semGrades;
        semGrades.UnidadesPendentes = p.Grades.UnidadesPendentes;
        PGravaConjuntoGrades(c, par.sessao, codProd, semGrades);
        removeEstoqueSemGrade(c, codProd, tipo);
        return;
    }
    if (p.Grades.temGrades()) {
        PGravaConjuntoGrades(c, par.sessao, codProd, p.Grades);
    } else {
        // A kind ticked without a list keeps the grades stored.
        ConjuntoGrades guardadas;
        guardadas.carrega(c, codProd);
        guardadas.UnidadesPendentes = p.Grades.UnidadesPendentes;
        PGravaConjuntoGrades(c, par.sessao, codProd, guardadas);
    }
    removeEstoqueSemGrade(c, codProd, tipo);
}

QStringList gradesDoProduto(db::Conexao &c, const QString &codProd)
{
    QStringList r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCOD ORDER BY CODGRADE"),
                     {{QStringLiteral("PCOD"), codProd}}))
        r << l.texto(u"CODGRADE");
    return r;
}

QSet<QString> gradesEmEstoque(db::Conexao &c, const QString &codProd, const QString &empresa)
{
    QSet<QString> r;
    for (const db::Linha &l : c.consultar(
             QStringLiteral("SELECT CODGRADE FROM COMPPROD WHERE CODPROD = :PCOD AND CODEMPRESA = :PEMP"),
             {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), empresa}}))
        r.insert(l.texto(u"CODGRADE"));
    return r;
}

struct NovaLinhaEstoque
{
    QString empresa, grade;
    bool minMax = true;
    std::optional<Decimal> precoMedio;
    bool custoPendente = true; // the model's pending cost values, else only the cost dated today
};

void criaLinhaEstoque(db::Conexao &c, const ProdutoModelo &p, const Parametros &par, const QString &codProd,
                      const NovaLinhaEstoque &n, const QString &acao)
{
    std::vector<std::pair<QString, db::Valor>> col{
        {QStringLiteral("CODEMPRESA"), n.empresa},      {QStringLiteral("CODPROD"), codProd},
        {QStringLiteral("CODGRADE"), n.grade},          {QStringLiteral("ESTOQUE"), Decimal(0)},
        {QStringLiteral("QUANTBLOQUEADA"), Decimal(0)}, {QStringLiteral("PRECOCUSTO"), p.PrecoCusto}};
    const auto poe = poeEm(col);
    if (n.precoMedio)
        poe("PRECOMEDIO", *n.precoMedio);
    if (n.custoPendente) {
        const ValoresCusto &v = p.CustoPendente;
        poe("DATACUSTOCALC", dataOuNulo(v.DATACUSTOCALC));
        poe("PRECONF", v.PRECONF);
        poe("DESCONTOPERC", v.DESCONTOPERC);
        poe("DESCONTOVLR", v.DESCONTOVLR);
        poe("ALIQIPI", v.ALIQIPI);
        poe("OUTRASDESPESAS", v.OUTRASDESPESAS);
        poe("OUTRASDESPESASPERC", v.OUTRASDESPESASPERC);
        poe("FRETEPERC", v.FRETEPERC);
        poe("FRETEVLR", v.FRETEVLR);
        poe("ICMSFRETEPERC", v.ICMSFRETEPERC);
        poe("FINANCEIRO", v.FINANCEIRO);
        poe("CONDICOES", v.CONDICOES);
        poe("DIFICMS", v.DIFICMS);
    } else {
        poe("DATACUSTOCALC", QDate::currentDate());
    }
    if (n.minMax) {
        poe("ESTMINIMO", p.EstMinimo);
        poe("ESTMAXIMO", p.EstMaximo);
    }
    insereLinha(c, QStringLiteral("COMPPROD"), col);
    integraCompProd(c, par.sessao.UsarIntegracao, codProd, n.empresa, n.grade, acao);
}

// PGravaEstoque / PGravaEstoqueGrade: the missing stock rows of the product.
void gravaEstoque(db::Conexao &c, const ProdutoModelo &p, const Parametros &par, const QString &codProd)
{
    const QString atual = par.sessao.CodEmpresaAtual;
    const int tipo = p.tipoGrade();
    const bool porGrade = tipo == 1 || tipo == 3;
    const QStringList grades = porGrade ? gradesDoProduto(c, codProd) : QStringList{QStringLiteral("0000")};
    const QStringList empresas = par.precoCustoInt ? filiais(c) : QStringList{atual};
    for (const QString &empresa : empresas) {
        const QSet<QString> existentes = gradesEmEstoque(c, codProd, empresa);
        for (const QString &grade : grades)
            if (!existentes.contains(grade))
                criaLinhaEstoque(c, p, par, codProd, {empresa, grade, empresa == atual, std::nullopt, true},
                                 p.Opcao);
    }
}

// The cost of an alteration over the existing stock rows.
void atualizaCusto(db::Conexao &c, const ProdutoModelo &p, const Parametros &par, const QString &codProd)
{
    const QString atual = par.sessao.CodEmpresaAtual;
    if (par.precoCustoInt) {
        const db::Resultado grades = c.consultar(
            QStringLiteral(
                "SELECT CODGRADE, AVG(PRECOMEDIO) AS PRECOMEDIO FROM COMPPROD WHERE CODPROD = :PCOD "
                "GROUP BY CODGRADE"),
            {{QStringLiteral("PCOD"), codProd}});
        for (const db::Linha &g : grades) {
            const QString grade = g.texto(u"CODGRADE");
            for (const QString &empresa : filiais(c)) {
                const db::Resultado r = c.consultar(
                    QStringLiteral(
                        "SELECT PRECOCUSTO FROM COMPPROD WHERE CODEMPRESA = :PEMP AND CODPROD = :PCOD "
                        "AND CODGRADE = :PGRADE"),
                    {{QStringLiteral("PEMP"), empresa},
                     {QStringLiteral("PCOD"), codProd},
                     {QStringLiteral("PGRADE"), grade}});
                if (r.vazio()) {
                    criaLinhaEstoque(c, p, par, codProd,
                                     {empresa, grade, empresa == atual, g.decimal(u"PRECOMEDIO"), false},
                                     QStringLiteral("I"));
                    continue;
                }
                std::vector<std::pair<QString, db::Valor>> col{{QStringLiteral("PRECOCUSTO"), p.PrecoCusto}};
                // An unchanged cost keeps the date of its calculation.
                if (mudaGravado(r.primeira().decimal(u"PRECOCUSTO"), p.PrecoCusto))
                    col.emplace_back(QStringLiteral("DATACUSTOCALC"), QDate::currentDate());
                if (empresa == atual) {
                    col.emplace_back(QStringLiteral("ESTMINIMO"), p.EstMinimo);
                    col.emplace_back(QStringLiteral("ESTMAXIMO"), p.EstMaximo);
                }
                atualizaLinha(c, QStringLiteral("COMPPROD"), col,
                              QStringLiteral("CODEMPRESA = :PEMP AND CODPROD = :PCOD AND CODGRADE = :PGRADE"),
                              {{QStringLiteral("PEMP"), empresa},
                               {QStringLiteral("PCOD"), codProd},
                               {QStringLiteral("PGRADE"), grade}});
                integraCompProd(c, par.sessao.UsarIntegracao, codProd, empresa, grade, QStringLiteral("A"));
            }
        }
        return;
    }
    const db::Resultado linhas = c.consultar(
        QStringLiteral(
            "SELECT CODGRADE, PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCOD AND CODEMPRESA = :PEMP "
            "ORDER BY CODGRADE"),
        {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), atual}});
    if (linhas.vazio()) {
        const int tipo = p.tipoGrade();
        const QStringList grades =
            tipo > 0 ? gradesDoProduto(c, codProd) : QStringList{QStringLiteral("0000")};
        if (grades.isEmpty())
            throw ErroCustoSemGrade(
                QStringLiteral("Impossível lançar o preço de custo para esse produto, pois o "
                               "mesmo usa grade \re não existem relações definidas entre "
                               "produto e grade."));
        for (const QString &grade : grades)
            criaLinhaEstoque(c, p, par, codProd, {atual, grade, true, p.PrecoMedio, false}, p.Opcao);
        return;
    }
    const bool mudou = mudaGravado(linhas.primeira().decimal(u"PRECOCUSTO"), p.PrecoCusto);
    c.executar(QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :PRECOCUSTO, %1 ESTMINIMO = :ESTMINIMO, "
                              "ESTMAXIMO = :ESTMAXIMO WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD")
                   .arg(mudou ? QStringLiteral("DATACUSTOCALC = CURRENT_DATE,") : QString()),
               {{QStringLiteral("PRECOCUSTO"), p.PrecoCusto},
                {QStringLiteral("ESTMINIMO"), p.EstMinimo},
                {QStringLiteral("ESTMAXIMO"), p.EstMaximo},
                {QStringLiteral("CODEMPRESA"), atual},
                {QStringLiteral("CODPROD"), codProd}});
}

// --- Satellites ---

void gravaAplicacoes(db::Conexao &c, const ProdutoModelo &p, const QString &codProd)
{
    if (!p.Aplicacoes)
        return;
    c.executar(QStringLiteral("DELETE FROM PRODAPLIC WHERE CODPROD = :PCODPROD"),
               {{QStringLiteral("PCODPROD"), codProd}});
    for (const QString &aplicacao : *p.Aplicacoes) {
        const db::Resultado r = c.consultar(
            QStringLiteral("SELECT FIRST 1 CODAPLIC FROM APLICACOES WHERE APLICACAO = :PAPLICACAO"),
            {{QStringLiteral("PAPLICACAO"), aplicacao.trimmed()}});
        if (r.vazio())
            throw shell::ErroNegocio(QStringLiteral("Aplicação não cadastrada: ") + aplicacao.trimmed() +
                                     u'.');
        c.executar(QStringLiteral(
                       "UPDATE OR INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES (:PCODPROD, :PCODAPLIC) "
                       "MATCHING (CODPROD, CODAPLIC)"),
                   {{QStringLiteral("PCODPROD"), codProd},
                    {QStringLiteral("PCODAPLIC"), r.primeira().texto(u"CODAPLIC")}});
    }
}

void gravaFornecedorPrincipal(db::Conexao &c, const ProdutoModelo &p, const Parametros &par,
                              const QString &codProd)
{
    const bool integracao = par.sessao.UsarIntegracao;
    const QString fornecedor = p.PrincipalFornec.trimmed();
    const db::Resultado principais =
        c.consultar(QStringLiteral("SELECT CODFORNEC FROM RELPRFO WHERE CODPROD = :PCOD AND PRINCIPAL = 'S'"),
                    {{QStringLiteral("PCOD"), codProd}});
    for (const db::Linha &l : principais) {
        const QString antigo = l.texto(u"CODFORNEC").trimmed();
        if (antigo == fornecedor)
            continue;
        integraLinha(c, integracao, QStringLiteral("RelPrFo"),
                     QStringLiteral("SELECT * FROM RELPRFO WHERE CODPROD = :PCOD AND CODFORNEC = :PFOR"),
                     {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PFOR"), antigo}},
                     codProd + u';' + antigo + QStringLiteral(";S;"), QStringLiteral("E"),
                     QStringLiteral("RelPrFo"));
        c.executar(QStringLiteral("DELETE FROM RELPRFO WHERE CODPROD = :PCOD AND CODFORNEC = :PFOR"),
                   {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PFOR"), antigo}});
    }
    if (fornecedor.isEmpty())
        return;
    c.executar(QStringLiteral(
                   "UPDATE OR INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL) VALUES (:PCOD, :PFOR, 'S') "
                   "MATCHING (CODPROD, CODFORNEC)"),
               {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PFOR"), fornecedor}});
    integraLinha(c, integracao, QStringLiteral("RelPrFo"),
                 QStringLiteral("SELECT * FROM RELPRFO WHERE CODPROD = :PCOD AND CODFORNEC = :PFOR"),
                 {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PFOR"), fornecedor}},
                 codProd + u';' + fornecedor + QStringLiteral(";S;"), QStringLiteral("I"),
                 QStringLiteral("RelPrFo"));
}

void gravaTipoServico(db::Conexao &c, const ProdutoModelo &p, const QString &codProd)
{
    c.executar(QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO WHERE CODPROD = :CODPROD"),
               {{QStringLiteral("CODPROD"), codProd}});
    const QString tipo = p.CodTipoServico.trimmed();
    c.executar(
        QStringLiteral(
            "INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES (:CODPROD, :CODTIPOSERVICO)"),
        {{QStringLiteral("CODPROD"), codProd},
         {QStringLiteral("CODTIPOSERVICO"), tipo.isEmpty() ? QStringLiteral("-1") : tipo}});
}

QString textoValor(const Decimal &v, int casas)
{
    return shell::FArredonda(casas, v).texto(casas, QLatin1Char(','));
}

// "antigo -> novo" in the setting's decimals, or in all those stored when these hide the change.
QString textoMudanca(const Decimal &antigo, const Decimal &novo, int casas)
{
    if (textoValor(antigo, casas) == textoValor(novo, casas))
        casas = MaximoDecimais;
    return textoValor(antigo, casas) + QStringLiteral(" -> ") + textoValor(novo, casas);
}

// PGravaLogAlteracao's remark, from the values stored before the save.
QString observacaoAlteracao(db::Conexao &c, const ProdutoModelo &p, const Parametros &par,
                            const QString &codProd)
{
    QString obs = QStringLiteral("Houve Alteracao Preco. ");
    const db::Resultado guardado =
        par.precoPorFilial
            ? c.consultar(
                  QStringLiteral(
                      "SELECT PRECO, PRECO2, PRECO3, PRECO4 FROM PRECOFILIAL WHERE CODPROD = :PCOD "
                      "AND CODEMPRESA = :PEMP"),
                  {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), par.sessao.CodEmpresaAtual}})
            : c.consultar(
                  QStringLiteral("SELECT PRECO, PRECO2, PRECO3, PRECO4 FROM PRODUTO WHERE CODPROD = :PCOD"),
                  {{QStringLiteral("PCOD"), codProd}});
    bool mudou = false;
    if (!guardado.vazio()) {
        static const char16_t *const colunas[] = {u"PRECO", u"PRECO2", u"PRECO3", u"PRECO4"};
        for (int i = 0; i < 4; ++i) {
            const Decimal antigo = guardado.primeira().decimal(colunas[i]);
            const Decimal &novo = p.Precos[std::size_t(i)].Preco;
            if (!mudaGravado(antigo, novo))
                continue;
            obs += (i == 0 ? QStringLiteral("Preco1: ") : QStringLiteral(" - Preco%1: ").arg(i + 1)) +
                   textoMudanca(antigo, novo, par.decimaisPreco);
            mudou = true;
        }
    }
    const db::Resultado custos =
        p.Propagar
            ? c.consultar(
                  QStringLiteral(
                      "SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCOD ORDER BY CODEMPRESA, CODGRADE"),
                  {{QStringLiteral("PCOD"), codProd}})
            : c.consultar(
                  QStringLiteral(
                      "SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = :PCOD AND CODEMPRESA = :PEMP "
                      "ORDER BY CODGRADE"),
                  {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), par.sessao.CodEmpresaAtual}});
    for (const db::Linha &l : custos) {
        const Decimal antigo = l.decimal(u"PRECOCUSTO");
        if (mudaGravado(antigo, p.PrecoCusto)) {
            obs += QStringLiteral(" - PrecoCusto: ") + textoMudanca(antigo, p.PrecoCusto, par.decimaisCusto);
            mudou = true;
            break;
        }
    }
    return mudou ? obs : QString();
}

// The body of the save, inside its transaction; what the form is to be told goes to avisos.
// A product-to-deduct newly named is locked, as its deletion locks it: one of the two waits for the
// other, so the deletion never misses this product nor this product keeps a code that is gone.
void travaProdutoBaixa(db::Conexao &c, const ProdutoModelo &p, bool inclusao, const QString &codProd)
{
    const auto it = p.valores.find(QStringLiteral("CODPRODBAIXA"));
    const QString baixa =
        it == p.valores.end() || db::ehNulo(it->second) ? QString() : db::paraTexto(it->second).trimmed();
    if (baixa.isEmpty())
        return;
    if (!inclusao) {
        const db::Resultado gravado =
            c.consultar(QStringLiteral("SELECT CODPRODBAIXA FROM PRODUTO WHERE CODPROD = :PCOD"),
                        {{QStringLiteral("PCOD"), codProd}});
        if (!gravado.vazio() && gravado.primeira().texto(u"CODPRODBAIXA").trimmed() == baixa)
            return;
    }
    if (c.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD = :PCOD WITH LOCK"),
                    {{QStringLiteral("PCOD"), baixa}})
            .vazio())
        throw shell::ErroNegocio(kMsgProdutoBaixarNaoCadastrado);
}

QString gravaDados(db::Conexao &c, ProdutoModelo &p, const Parametros &par, std::vector<shell::Aviso> &avisos)
{
    const bool inclusao = p.Opcao == u"I";
    QString codProd = p.CodProd.trimmed();
    QString descricaoGuardada;
    if (!inclusao) {
        const auto guardada = shell::nomeCadastrado(c, shell::pesquisaProdutos(), codProd);
        if (codProd.isEmpty() || !guardada)
            throw shell::ErroNegocio(QStringLiteral("Código de produto não encontrado."));
        descricaoGuardada = *guardada;
    }
    const auto colunas = colunasProduto(p, par, inclusao, descricaoGuardada);
    travaProdutoBaixa(c, p, inclusao, codProd);
    if (inclusao) {
        const auto insere = [&](const QString &codigo) {
            // Past 999999 when another workstation has just taken the last code.
            if (codigo.size() > 6)
                throw shell::ErroNegocio(kMsgSemCodigoProdutoLivre);
            auto linha = colunas;
            linha.insert(linha.begin(), {QStringLiteral("CODPROD"), codigo});
            insereLinha(c, QStringLiteral("PRODUTO"), linha);
        };
        if (p.EsquemaCodigo == CodigoInvalido)
            throw shell::ErroNegocio(FMensagemEsquemaInvalido());
        if (p.EsquemaCodigo == CodigoDigitado) {
            if (codProd.isEmpty())
                throw shell::ErroNegocio(produtos::kMsgCodigoProdutoEmBranco);
            insere(codProd);
        } else {
            codProd = shell::insereComCodigoNovo(
                [&] { return FProximoCodigoProduto(c, p.EsquemaCodigo, par.sessao.CodEmpresaAtual); },
                insere);
        }
    } else {
        atualizaLinha(c, QStringLiteral("PRODUTO"), colunas, QStringLiteral("CODPROD = :PCODPRODCHAVE"),
                      {{QStringLiteral("PCODPRODCHAVE"), codProd}});
    }
    if (par.precoPorFilial)
        gravaPrecoFilial(c, p, par, codProd);
    gravaDetalhe(c, p, codProd);
    gravaGrades(c, p, par, codProd);
    gravaAplicacoes(c, p, codProd);
    gravaEstoque(c, p, par, codProd);
    if (!inclusao) {
        try {
            atualizaCusto(c, p, par, codProd);
        } catch (const shell::ErroNegocio &) {
            throw;
        } catch (const db::ErroBanco &e) {
            // The cost is only warned about, once the save is over; the product is still saved.
            avisos.push_back(
                {shell::TipoMensagem::Aviso,
                 QStringLiteral("Ocorreu um erro durante a atualização do preço custo:\r") + e.mensagem(),
                 QStringLiteral("Aviso")});
        }
    }
    integraProduto(c, par.sessao.UsarIntegracao, codProd, p.Opcao);
    gravaFornecedorPrincipal(c, p, par, codProd);
    return codProd;
}

// The amounts of every row the save writes, against their columns, before its transaction starts:
// past a column the engine would refuse them in its own words halfway through the save.
void confereNumeros(db::Conexao &c, const ProdutoModelo &p)
{
    const std::map<QString, QString> rotulos = shell::rotulosDoCadastro(descricaoCadProd());
    std::vector<std::pair<QString, db::Valor>> produto(p.valores.begin(), p.valores.end());
    poeFaixasPreco(produto, p);
    const auto poe = poeEm(produto);
    poe("PRECOPROMO", p.PrecoPromocional);
    poe("VLRCOBRAROPER", p.VlrCobrarOper);
    poe("CUSTOOPERC", p.CustoOperc / Decimal(100));
    shell::PConfereNumerosGravados(c, QStringLiteral("PRODUTO"), produto, rotulos);
    shell::PConfereNumerosGravados(c, QStringLiteral("PRODUTODETALHE"), p.detalhe, rotulos);
    const ValoresCusto &v = p.CustoPendente;
    std::vector<std::pair<QString, db::Valor>> estoque;
    const auto custo = poeEm(estoque);
    custo("PRECOCUSTO", p.PrecoCusto);
    custo("PRECOMEDIO", p.PrecoMedio);
    custo("ESTMINIMO", p.EstMinimo);
    custo("ESTMAXIMO", p.EstMaximo);
    custo("PRECONF", v.PRECONF);
    custo("DESCONTOPERC", v.DESCONTOPERC);
    custo("DESCONTOVLR", v.DESCONTOVLR);
    custo("ALIQIPI", v.ALIQIPI);
    custo("OUTRASDESPESAS", v.OUTRASDESPESAS);
    custo("OUTRASDESPESASPERC", v.OUTRASDESPESASPERC);
    custo("FRETEPERC", v.FRETEPERC);
    custo("FRETEVLR", v.FRETEVLR);
    custo("ICMSFRETEPERC", v.ICMSFRETEPERC);
    custo("FINANCEIRO", v.FINANCEIRO);
    custo("DIFICMS", v.DIFICMS);
    shell::PConfereNumerosGravados(c, QStringLiteral("COMPPROD"), estoque, rotulos);
    std::vector<std::pair<QString, db::Valor>> grades;
    for (auto it = p.Grades.PrecoGrades.cbegin(); it != p.Grades.PrecoGrades.cend(); ++it)
        grades.emplace_back(QStringLiteral("PRECOGRADE"), it.value());
    shell::PConfereNumerosGravados(c, QStringLiteral("PRODGRADE"), grades,
                                   {{QStringLiteral("PRECOGRADE"), QStringLiteral("Preço da grade")}});
    std::vector<std::pair<QString, db::Valor>> unidades;
    if (p.Grades.UnidadesPendentes)
        for (const UnidadeProduto &u : *p.Grades.UnidadesPendentes)
            if (u.FatorConversao)
                unidades.emplace_back(QStringLiteral("FATORCONVERSAO"), *u.FatorConversao);
    shell::PConfereNumerosGravados(
        c, QStringLiteral("PRODUNID"), unidades,
        {{QStringLiteral("FATORCONVERSAO"), QStringLiteral("Fator de Conversão")}});
}

QString colunasComuns(db::Conexao &c)
{
    QStringList r;
    for (const db::Linha &l :
         c.consultar(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS WHERE "
                                    "RDB$RELATION_NAME = 'PRODUTO' "
                                    "ORDER BY RDB$FIELD_POSITION")))
        r << l.texto(u"NOME");
    return r.join(u',');
}

} // namespace

GravacaoProduto PGravaProduto(db::Conexao &conexao, const shell::Sessao &sessao, ProdutoModelo &produto,
                              db::Conexao *secundaria)
{
    // A column the save does not know would be dropped without a word.
    for (const auto &[coluna, valor] : produto.valores)
        if (!colunasProdutoModelo().contains(coluna))
            throw std::invalid_argument("PGravaProduto: coluna desconhecida " + coluna.toStdString());
    for (const auto &[coluna, valor] : produto.detalhe)
        if (!colunasDetalheModelo().contains(coluna))
            throw std::invalid_argument("PGravaProduto: coluna desconhecida " + coluna.toStdString());
    const bool inclusao = produto.Opcao == u"I";
    // The rules of the form hold for any caller, before anything is written.
    shell::exigeNomePreenchido(produto.Descricao, QStringLiteral("Descrição"),
                               shell::kMsgDescricaoEmBrancoPonto);
    shell::PConfereTextosGravados(produto.valores, {},
                                  {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    shell::PConfereTextosGravados(produto.detalhe, {});
    produto.Observacao = shell::FTextoMemoGravado(produto.Observacao);
    confereNumeros(conexao, produto);
    const ProdutoModelo digitado = produto;
    QString codProd;
    std::vector<shell::Aviso> avisos;
    try {
        db::Transacao t(conexao);
        const Parametros par(conexao, sessao);
        const QString observacao = !inclusao && par.usarLog
                                       ? observacaoAlteracao(conexao, produto, par, produto.CodProd.trimmed())
                                       : QString();
        codProd = gravaDados(conexao, produto, par, avisos);
        if (par.icmsPorEmpresa)
            TTributIcmsEmpresaDao(conexao).PGravaTributacao(produto.TributacaoEmpresas, codProd);
        gravaTipoServico(conexao, produto, codProd);
        if (par.usarLog)
            shell::PGravaMovLog(conexao, sessao, QStringLiteral("Produto"), codProd,
                                inclusao ? QStringLiteral("I") : QStringLiteral("A"), observacao);
        t.confirmar();
    } catch (const std::exception &e) {
        produto = digitado;
        const QString texto = textoErro(e);
        if (dynamic_cast<const ErroCustoSemGrade *>(&e))
            throw shell::ErroNegocio(texto);
        throw shell::ErroNegocio(
            (inclusao ? QStringLiteral("Ocorreu um erro durante a inclusão no cadastro de produtos:\r")
                      : QStringLiteral("Ocorreu um erro durante a atualização do produto:\r")) +
            texto);
    }
    produto.CodProd = codProd;
    produto.Grades.GradesBaixar.PAtribuiCodProd(codProd);
    // Only what the main database has kept goes to the secondary one.
    PCopiaParaRemoto(conexao, secundaria, codProd, avisos);
    PGravaEspelhoMercServ(conexao, codProd, avisos);
    if (inclusao)
        avisos.push_back({shell::TipoMensagem::Informacao,
                          QStringLiteral("Código do produto ") + produto.Descricao + QStringLiteral(" é ") +
                              codProd + u'.',
                          QStringLiteral("Informação")});
    return {codProd, std::move(avisos)};
}

bool FMovimentado(db::Conexao &conexao, const QString &codProd, bool exclusao)
{
    if (!conexao
             .consultar(QStringLiteral("SELECT FIRST 1 CODEMPRESA FROM MVGERAL WHERE CODPROD = :PRODUTO"),
                        {{QStringLiteral("PRODUTO"), codProd}})
             .vazio())
        return true;
    return exclusao &&
           !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOI WHERE CODPROD = :PRODUTO"),
                           {{QStringLiteral("PRODUTO"), codProd}})
                .vazio();
}

namespace {

// A deletion another row forbids: its text is shown as it stands, not as a failure.
class ExclusaoRecusada : public shell::ErroNegocio
{
public:
    using shell::ErroNegocio::ErroNegocio;
};

// The rows of a product never moved. Those that refer to a product by a foreign key go before it.
// Any row left would belong to the next product given the code.
constexpr const char *kLinhasDoProduto[][2] = {
    {"PRODUNID", "CODPROD"},
    {"TIPOSERVICOPRODUTO", "CODPROD"},
    {"PRECOFILIAL", "CODPROD"},
    {"TRIBUTACAOICMSEMPRESA", "CODPROD"},
    {"PRODAPLIC", "CODPROD"},
    {"KITPADRAO", "CODKIT"},
    {"COMPPROD", "CODPROD"},
    {"PRODUTODETALHE", "CODPROD"},
    {"PRODGRADE", "CODPROD"},
    {"RELPRFO", "CODPROD"},
    {"PRODIMG", "CODPROD"},
    {"ESTOQUELOCAL", "CODPRODUTO"},
    {"CADSIMILAR", "CODPROD"},
    {"CADSIMILAR", "CODPROD2"},
    {"ECOM_DADOSCARACTGRUPO", "CODPROD"},
    {"ECOM_PRODUTO", "CODPROD"},
    {"PRODUTO", "CODPROD"},
};

// Other products, and tanks, that name the product: deleted, it would be their code for whatever
// product comes next under it. The first row found, as "code - description" for a product.
QString referenciaAoProduto(db::Conexao &c, const QString &codProd)
{
    static const struct
    {
        const char *sql, *papel;
        bool produto;
    } referencias[] = {
        {"SELECT FIRST 1 CODPROD AS OUTRO FROM PRODUTO "
         "WHERE CODPRODBAIXA = :PCOD AND CODPROD <> :PCOD ORDER BY CODPROD",
         "é o produto a baixar do produto ", true},
        {"SELECT FIRST 1 CODKIT AS OUTRO FROM KITPADRAO "
         "WHERE CODPROD = :PCOD AND CODKIT <> :PCOD ORDER BY CODKIT",
         "é componente do kit ", true},
        {"SELECT FIRST 1 CODPROD AS OUTRO FROM PRODUTO "
         "WHERE CODPRODPAI = :PCOD AND CODPROD <> :PCOD ORDER BY CODPROD",
         "é o produto pai do SKU ", true},
        {"SELECT FIRST 1 CODPROD AS OUTRO FROM PRODUTODETALHE "
         "WHERE CODPRODRELACIONADO = :PCOD AND CODPROD <> :PCOD ORDER BY CODPROD",
         "é o produto relacionado do serviço ", true},
        {"SELECT FIRST 1 CODTANQUE || ' da filial ' || CODEMPRESA AS OUTRO FROM TANQUES "
         "WHERE CODPROD = :PCOD ORDER BY CODEMPRESA, CODTANQUE",
         "é o combustível do tanque ", false},
    };
    for (const auto &r : referencias) {
        const db::Resultado l = c.consultar(QString::fromLatin1(r.sql), {{QStringLiteral("PCOD"), codProd}});
        if (l.vazio())
            continue;
        const QString outro = l.primeira().texto(u"OUTRO").trimmed();
        const QString nome =
            r.produto ? shell::nomePorCodigo(c, shell::pesquisaProdutos(), outro) : QString();
        return QString::fromUtf8(r.papel) + outro +
               (nome.isEmpty() ? QString() : QStringLiteral(" - ") + nome);
    }
    return {};
}

} // namespace

ResultadoExclusao PExcluiProduto(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                                 DesativaMovido desativa, std::vector<shell::Aviso> &avisos,
                                 db::Conexao *secundaria)
{
    const bool movimentado = desativa == DesativaMovido::Sim;
    ResultadoExclusao resultado = ResultadoExclusao::Nada;
    try {
        // Run again whole after a lock conflict: what another workstation wrote meanwhile is then seen.
        shell::PExecutaUnidade(conexao, [&] {
            const bool usarLog = shell::FUsarLog(conexao);
            // The product's row first, as its save takes it, then its stock rows: a save of another
            // product newly naming it, or a ledger write of another workstation, holds one of them;
            // the deletion waits for it and then sees what it wrote.
            conexao.executar(QStringLiteral("UPDATE PRODUTO SET CODPROD = CODPROD WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), codProd}});
            conexao.executar(QStringLiteral("UPDATE COMPPROD SET CODPROD = CODPROD WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), codProd}});
            if (movimentado || FMovimentado(conexao, codProd, true)) {
                if (!movimentado)
                    throw shell::ErroNegocio(
                        QStringLiteral("O produto foi movimentado por outra estação; a exclusão "
                                       "não foi feita."));
                conexao.executar(QStringLiteral("UPDATE PRODUTO SET ATIVO = 'N' WHERE CODPROD = :PCOD"),
                                 {{QStringLiteral("PCOD"), codProd}});
                integraProduto(conexao, sessao.UsarIntegracao, codProd, QStringLiteral("A"));
                if (usarLog)
                    shell::PGravaMovLog(conexao, sessao, QStringLiteral("Produto"), codProd,
                                        QStringLiteral("D"));
                resultado = ResultadoExclusao::Desativado;
                return;
            }
            if (const QString referencia = referenciaAoProduto(conexao, codProd); !referencia.isEmpty())
                throw ExclusaoRecusada(QStringLiteral("O produto não pode ser excluído, pois ") + referencia +
                                       u'.');
            integraProduto(conexao, sessao.UsarIntegracao, codProd, QStringLiteral("E"));
            // The prices other areas keep for it: clients' and segments' promotions, special prices.
            for (const char *sql : {"DELETE FROM CLIENTEPROM WHERE CODPROD = :PCOD",
                                    "DELETE FROM PRODUTOAUT WHERE CODPROD = :PCOD",
                                    "DELETE FROM SEGMPROM WHERE CODPROD = :PCOD",
                                    "DELETE FROM PRECOSESPECIAIS WHERE CODPROD = :PCOD"})
                conexao.executar(QString::fromLatin1(sql), {{QStringLiteral("PCOD"), codProd}});
            for (const auto &[tabela, coluna] : kLinhasDoProduto)
                conexao.executar(QStringLiteral("DELETE FROM %1 WHERE %2 = :PCOD")
                                     .arg(QLatin1String(tabela), QLatin1String(coluna)),
                                 {{QStringLiteral("PCOD"), codProd}});
            // The shop learns of it through its synchronisation row, which it keeps itself.
            conexao.executar(QStringLiteral("UPDATE ECOM_SINCRONIZACAO SET EXCLUSAO_REMOTA = 'S' WHERE "
                                            "TABELA = 'PRODUTO' AND CHAVE = :PCOD"),
                             {{QStringLiteral("PCOD"), codProd}});
            if (usarLog)
                shell::PGravaMovLog(conexao, sessao, QStringLiteral("Produto"), codProd, QStringLiteral("E"));
            resultado = ResultadoExclusao::Excluido;
        });
    } catch (const ExclusaoRecusada &e) {
        throw shell::ErroNegocio(e.texto());
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Ocorreu um erro durante a desativação do produto:\r") +
                                 textoErro(e));
    }
    if (resultado == ResultadoExclusao::Desativado)
        PCopiaParaRemoto(conexao, secundaria, codProd, avisos);
    else
        PApagaRemoto(conexao, secundaria, codProd, avisos);
    return resultado;
}

bool FUsaBancoSecundario(const db::Conexao &principal, const db::Conexao *secundaria)
{
    return secundaria && secundaria->conectado() &&
           secundaria->parametros().banco.trimmed() != principal.parametros().banco.trimmed();
}

namespace {

// A product's change carried to the secondary database: its own transaction there, a blank code
// refused, any failure a warning that starts with `erro` (the main database's change stands).
bool naSecundaria(db::Conexao &principal, db::Conexao *secundaria, const QString &codProd,
                  const QString &erro, std::vector<shell::Aviso> &avisos,
                  const std::function<void()> &trabalho)
{
    if (!FUsaBancoSecundario(principal, secundaria))
        return false;
    try {
        db::Transacao t(*secundaria);
        if (codProd.trimmed().isEmpty())
            throw shell::ErroNegocio(produtos::kMsgCodigoProdutoEmBranco);
        trabalho();
        t.confirmar();
        return true;
    } catch (const std::exception &e) {
        avisos.push_back({shell::TipoMensagem::Aviso, erro + textoErro(e), QStringLiteral("Aviso")});
        return false;
    }
}

} // namespace

bool PCopiaParaRemoto(db::Conexao &principal, db::Conexao *secundaria, const QString &codProd,
                      std::vector<shell::Aviso> &avisos)
{
    const QString erro = QStringLiteral("Ocorreu um erro durante a cópia do produto para o banco de dados "
                                        "secundário:\r");
    return naSecundaria(principal, secundaria, codProd, erro, avisos, [&] {
        const db::Resultado origem =
            principal.consultar(QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :PCOD"),
                                {{QStringLiteral("PCOD"), codProd}});
        if (origem.vazio())
            throw shell::ErroNegocio(QStringLiteral("Código de produto não encontrado."));
        const QStringList destino = colunasComuns(*secundaria).split(u',');
        const db::Linha &l = origem.primeira();
        std::vector<std::pair<QString, db::Valor>> colunas;
        for (int i = 0; i < l.quantidade(); ++i) {
            const QString &nome = l.colunas().nomes().at(i);
            // Names come from the catalogues of both databases.
            if (destino.contains(nome))
                colunas.emplace_back(nome, l.valor(i));
        }
        QStringList nomes, marcas;
        for (const auto &[nome, valor] : colunas) {
            nomes << nome;
            marcas << u':' + nome;
        }
        db::Comando cmd = secundaria->preparar(
            QStringLiteral("UPDATE OR INSERT INTO PRODUTO (%1) VALUES (%2) MATCHING (CODPROD)")
                .arg(nomes.join(u", "), marcas.join(u", ")));
        for (const auto &[nome, valor] : colunas)
            cmd.bind(nome, valor);
        cmd.executar();
    });
}

bool PApagaRemoto(db::Conexao &principal, db::Conexao *secundaria, const QString &codProd,
                  std::vector<shell::Aviso> &avisos)
{
    const QString erro = QStringLiteral("Ocorreu um erro durante a exclusão do produto no banco de dados "
                                        "secundário:\r");
    return naSecundaria(principal, secundaria, codProd, erro, avisos, [&] {
        if (!principal
                 .consultar(QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :PCOD"),
                            {{QStringLiteral("PCOD"), codProd}})
                 .vazio())
            throw shell::ErroNegocio(QStringLiteral("Produto original não foi apagado."));
        secundaria->executar(QStringLiteral("DELETE FROM PRODUTO WHERE CODPROD = :PCOD"),
                             {{QStringLiteral("PCOD"), codProd}});
    });
}

void PGravaCustoCalculado(db::Conexao &conexao, const shell::Sessao &sessao, ProdutoModelo &produto,
                          const EntradaCusto &entrada, const QString &condicoes, const Decimal &novoCusto)
{
    produto.PrecoCusto = novoCusto;
    const QString codProd = produto.CodProd.trimmed();
    const QString atual = sessao.CodEmpresaAtual;
    const bool temLinha =
        !codProd.isEmpty() &&
        !conexao
             .consultar(
                 QStringLiteral(
                     "SELECT FIRST 1 1 AS X FROM COMPPROD WHERE CODPROD = :PCOD AND CODEMPRESA = :PEMP"),
                 {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), atual}})
             .vazio();
    if (!temLinha) {
        ValoresCusto &v = produto.CustoPendente;
        v.DATACUSTOCALC = dataMovimento(sessao);
        v.PRECONF = entrada.PrecoNf;
        v.DESCONTOPERC = entrada.DescontoPerc;
        v.DESCONTOVLR = entrada.DescontoVlr;
        v.ALIQIPI = entrada.AliqIPI;
        v.OUTRASDESPESAS = entrada.OutrasDespesas;
        v.OUTRASDESPESASPERC = entrada.OutrasDespesasPerc;
        v.FRETEPERC = entrada.FretePerc;
        v.FRETEVLR = entrada.FreteVlr;
        v.ICMSFRETEPERC = entrada.IcmsFretePerc;
        v.FINANCEIRO = entrada.Financeiro;
        v.CONDICOES = condicoes;
        v.DIFICMS = entrada.DifIcms;
        return;
    }
    try {
        db::Transacao t(conexao);
        const bool todas = FValorParametro(conexao, "PARAFAT", "PRECOCUSTOINT") == u"S";
        const db::Resultado linhas =
            todas ? conexao.consultar(
                        QStringLiteral("SELECT CODEMPRESA, CODGRADE FROM COMPPROD WHERE CODPROD = :PCOD "
                                       "ORDER BY CODEMPRESA, CODGRADE"),
                        {{QStringLiteral("PCOD"), codProd}})
                  : conexao.consultar(
                        QStringLiteral("SELECT CODEMPRESA, CODGRADE FROM COMPPROD WHERE CODPROD = :PCOD "
                                       "AND CODEMPRESA = :PEMP ORDER BY CODGRADE"),
                        {{QStringLiteral("PCOD"), codProd}, {QStringLiteral("PEMP"), atual}});
        db::Comando atualiza = conexao.preparar(QStringLiteral(
            "UPDATE COMPPROD SET DATACUSTOCALC = :DATACUSTOCALC, PRECOCUSTO = :PRECOCUSTO, PRECONF = "
            ":PRECONF, "
            "DESCONTOPERC = :DESCONTOPERC, DESCONTOVLR = :DESCONTOVLR, ALIQIPI = :ALIQIPI, OUTRASDESPESAS = "
            ":OUTRASDESPESAS, OUTRASDESPESASPERC = :OUTRASDESPESASPERC, FRETEPERC = :FRETEPERC, FRETEVLR = "
            ":FRETEVLR, "
            "ICMSFRETEPERC = :ICMSFRETEPERC, FINANCEIRO = :FINANCEIRO, CONDICOES = :CONDICOES, DIFICMS = "
            ":DIFICMS "
            "WHERE CODEMPRESA = :PEMP AND CODPROD = :PCOD AND CODGRADE = :PGRADE"));
        for (const db::Linha &l : linhas) {
            const QString empresa = l.texto(u"CODEMPRESA");
            const QString grade = l.texto(u"CODGRADE");
            atualiza.bind(u"DATACUSTOCALC", dataMovimento(sessao))
                .bind(u"PRECOCUSTO", novoCusto)
                .bind(u"PRECONF", entrada.PrecoNf)
                .bind(u"DESCONTOPERC", entrada.DescontoPerc)
                .bind(u"DESCONTOVLR", entrada.DescontoVlr)
                .bind(u"ALIQIPI", entrada.AliqIPI)
                .bind(u"OUTRASDESPESAS", entrada.OutrasDespesas)
                .bind(u"OUTRASDESPESASPERC", entrada.OutrasDespesasPerc)
                .bind(u"FRETEPERC", entrada.FretePerc)
                .bind(u"FRETEVLR", entrada.FreteVlr)
                .bind(u"ICMSFRETEPERC", entrada.IcmsFretePerc)
                .bind(u"FINANCEIRO", entrada.Financeiro)
                .bind(u"CONDICOES", condicoes)
                .bind(u"DIFICMS", entrada.DifIcms)
                .bind(u"PEMP", empresa)
                .bind(u"PCOD", codProd)
                .bind(u"PGRADE", grade);
            atualiza.executar();
            integraCompProd(conexao, sessao.UsarIntegracao, codProd, empresa, grade, QStringLiteral("A"));
        }
        t.confirmar();
    } catch (const std::exception &e) {
        throw shell::ErroNegocio(QStringLiteral("Ocorreu o seguinte erro:\r") + textoErro(e));
    }
}

CustoCalculado FCustoCalculado(db::Conexao &conexao, const QString &codEmpresa, const ProdutoModelo &produto)
{
    CustoCalculado r;
    const QString codProd = produto.CodProd.trimmed();
    if (codProd.isEmpty()) {
        const ValoresCusto &v = produto.CustoPendente;
        r.entrada = {
            v.PRECONF,   v.DESCONTOPERC, v.DESCONTOVLR,   v.ALIQIPI, v.OUTRASDESPESAS, v.OUTRASDESPESASPERC,
            v.FRETEPERC, v.FRETEVLR,     v.ICMSFRETEPERC, v.DIFICMS, v.FINANCEIRO};
        r.condicoes = v.CONDICOES;
        return r;
    }
    const db::Resultado linhas =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 * FROM COMPPROD WHERE CODPROD = :PRODUTO AND "
                                         "CODEMPRESA = :EMPRESA ORDER BY CODGRADE"),
                          {{QStringLiteral("PRODUTO"), codProd}, {QStringLiteral("EMPRESA"), codEmpresa}});
    if (linhas.vazio())
        return r;
    const db::Linha &l = linhas.primeira();
    r.entrada = {l.decimal(u"PRECONF"),   l.decimal(u"DESCONTOPERC"),   l.decimal(u"DESCONTOVLR"),
                 l.decimal(u"ALIQIPI"),   l.decimal(u"OUTRASDESPESAS"), l.decimal(u"OUTRASDESPESASPERC"),
                 l.decimal(u"FRETEPERC"), l.decimal(u"FRETEVLR"),       l.decimal(u"ICMSFRETEPERC"),
                 l.decimal(u"DIFICMS"),   l.decimal(u"FINANCEIRO")};
    r.condicoes = l.texto(u"CONDICOES");
    if (!l.nulo(u"DATACUSTOCALC"))
        r.data = l.data(u"DATACUSTOCALC");
    return r;
}

bool FCustoAcumulativo(db::Conexao &conexao)
{
    return FValorParametro(conexao, "PARAFAT", "CUSTOACUMULATIVO") == u"S";
}

QString FPrecosAAlterar(db::Conexao &conexao, const QString &usuario)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT PRECOSAALTERAR FROM CADUSUA WHERE USUARIO = :PUSUARIO"),
                          {{QStringLiteral("PUSUARIO"), usuario}});
    return r.vazio() ? QString() : r.primeira().texto(u"PRECOSAALTERAR");
}

void PAplicaMargens(ProdutoModelo &produto, const Decimal &custo)
{
    for (FaixaPreco &f : produto.Precos)
        if (const std::optional<Decimal> preco = FPrecoPelaMargem(custo, f.Lucro))
            f.Preco = *preco;
}

} // namespace produtos
