#include "GradesProduto.h"

#include "Grades.h"
#include "Produto.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"

#include <QSet>

#include <algorithm>

namespace produtos {

namespace {

const QString kGradePadraoTexto = QStringLiteral("0000 - GRADE PADRÃO");

QString descricaoSubgrade(db::Conexao &c, const QString &codigo, int divisao)
{
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE "
                                   "WHERE CODSUBGRADE = :PCOD AND TIPODIVISAO = :PDIV"),
                    {{QStringLiteral("PCOD"), codigo}, {QStringLiteral("PDIV"), std::int64_t(divisao)}});
    return r.vazio() ? QString() : r.primeira().texto(u"DESCSUBGRADE");
}

} // namespace

std::optional<ProdutoGrade> FLeProdutoGrade(db::Conexao &conexao, const QString &codigo)
{
    const QString cod = shell::FZeroEsquerda(codigo.left(6), 6);
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT CODPROD, DESCRICAO, CODGRUPO, CODSUBGRUPO, GRADE "
                                         "FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), cod}});
    if (codigo.trimmed().isEmpty() || r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return ProdutoGrade{.CodProd = l.texto(u"CODPROD"),
                        .Descricao = l.texto(u"DESCRICAO"),
                        .CodGrupo = l.texto(u"CODGRUPO"),
                        .CodSubGrupo = l.texto(u"CODSUBGRUPO"),
                        .Grade = int(l.inteiro(u"GRADE"))};
}

bool FProdutoTemGradesGravadas(db::Conexao &conexao, const QString &codProd)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM PRODGRADE WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), codProd}})
                .vazio();
}

QString FPerguntaExcluiTodasGrades(const QString &produto)
{
    return QStringLiteral("Atenção!\rVocê está excluindo todas as grades do produto ") + produto +
           QStringLiteral(".\rConfirmar esta ação?");
}

QString FNomeTipoGrade(int tipo)
{
    switch (tipo) {
    case 1:
        return QStringLiteral("COMUM");
    case 2:
        return QStringLiteral("ESPECIAL");
    case 3:
        return QStringLiteral("COMPOSTA");
    default:
        return {};
    }
}

std::vector<ItemGrade> FGradesOferecidas(db::Conexao &conexao, const QString &codGrupo,
                                         const QString &codSubGrupo, bool comNulos, bool porDescricao)
{
    // Blank and empty both mean "no group": the columns default to a blank.
    QString sql = QStringLiteral("SELECT CODGRADE, DESCRICAO FROM GRADE WHERE "
                                 "(TRIM(CODGRUPO) = :PGRUPO AND TRIM(CODSUBGRUPO) = :PSUBGRUPO) "
                                 "OR TRIM(CODGRUPO) = '' "
                                 "OR (TRIM(CODGRUPO) = :PGRUPO AND TRIM(CODSUBGRUPO) = '')");
    if (comNulos)
        sql += QStringLiteral(" OR CODGRUPO IS NULL OR CODSUBGRUPO IS NULL");
    sql +=
        porDescricao ? QStringLiteral(" ORDER BY DESCRICAO, CODGRADE") : QStringLiteral(" ORDER BY CODGRADE");
    std::vector<ItemGrade> itens;
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PGRUPO"), codGrupo.trimmed()},
                                                      {QStringLiteral("PSUBGRUPO"), codSubGrupo.trimmed()}}))
        itens.push_back({l.texto(u"CODGRADE"), l.texto(u"DESCRICAO")});
    return itens;
}

std::vector<ItemGrade> FSubgrades(db::Conexao &conexao, int divisao, bool porDescricao)
{
    std::vector<ItemGrade> itens;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :PDIV ") +
                 (porDescricao ? QStringLiteral("ORDER BY DESCSUBGRADE, CODSUBGRADE")
                               : QStringLiteral("ORDER BY CODSUBGRADE")),
             {{QStringLiteral("PDIV"), std::int64_t(divisao)}}))
        itens.push_back({l.texto(u"CODSUBGRADE"), l.texto(u"DESCSUBGRADE")});
    return itens;
}

PrecoConferido FConferePrecoGrade(const QString &texto, const QString &codGrade, const QString &rotulo)
{
    PrecoConferido r;
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return r;
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(t, 2);
    if (!v) {
        r.valido = false;
        r.mensagem = shell::kMsgValorInvalido;
        return r;
    }
    if (v->negativo()) {
        r.valido = false;
        r.mensagem = QStringLiteral("O Preço da %1 %2 deve ser maior que 0(Zero)!").arg(rotulo, codGrade);
        return r;
    }
    r.valor = shell::FArredonda(2, *v);
    r.texto = shell::FFormataNumero(QStringLiteral("#######0.00"), *r.valor).trimmed();
    return r;
}

QString FCodBarraGrade(const QString &texto, bool *cortado)
{
    QString t = texto.trimmed();
    const bool longo = t.size() > 20;
    if (cortado)
        *cortado = longo;
    if (longo)
        t.truncate(20);
    return t;
}

void PGravaGradesAvulso(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                        const ConjuntoGrades &conjunto)
{
    db::Transacao t(conexao);
    PGravaConjuntoGrades(conexao, sessao, codProd, conjunto);
    t.confirmar();
}

// ---------------------------------------------------------------- automatic composite grades

ProdutoComposto FLeProdutoComposto(db::Conexao &conexao, const QString &codigo)
{
    if (codigo.trimmed().isEmpty())
        return {std::nullopt, shell::kMsgCodigoEmBranco};
    std::optional<ProdutoGrade> p = FLeProdutoGrade(conexao, codigo);
    if (!p)
        return {std::nullopt, shell::kMsgCodigoNaoCadastrado};
    if (p->Grade != 3)
        return {.produto = p,
                .recusa =
                    QStringLiteral("As relações só podem ser feitas para produtos com grade composta!")};
    return {p, {}};
}

std::vector<LinhaComposta> FCombinaSubgrades(const std::vector<ItemGrade> &iniciais,
                                             const std::vector<ItemGrade> &finais,
                                             const QStringList &existentes, QStringList *avisos)
{
    std::vector<LinhaComposta> linhas;
    for (const ItemGrade &i : iniciais)
        for (const ItemGrade &f : finais) {
            const QString codigo = i.codigo.left(2) + f.codigo.left(2);
            if (existentes.contains(codigo)) {
                if (avisos)
                    *avisos << QStringLiteral("Grade %1 já cadastrada para o produto.").arg(f.texto());
                continue;
            }
            linhas.push_back({codigo, i.descricao + QStringLiteral(" - ") + f.descricao, {}, {}});
        }
    return linhas;
}

QString FDescricaoComposta(db::Conexao &conexao, const QString &codGrade, const QString &separador)
{
    return descricaoSubgrade(conexao, codGrade.left(2), 1) + separador +
           descricaoSubgrade(conexao, codGrade.mid(2, 2), 2);
}

std::vector<LinhaComposta> FGradesCompostasGravadas(db::Conexao &conexao, const QString &codProd)
{
    std::vector<LinhaComposta> linhas;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODGRADE, CODBARRA, PRECOGRADE FROM PRODGRADE "
                                          "WHERE CODPROD = :PCODPROD ORDER BY CODGRADE"),
                           {{QStringLiteral("PCODPROD"), codProd}})) {
        const QString codigo = l.texto(u"CODGRADE");
        linhas.push_back(
            {codigo, FDescricaoComposta(conexao, codigo), l.texto(u"CODBARRA").trimmed(),
             l.nulo(u"PRECOGRADE")
                 ? QString()
                 : shell::FFormataNumero(QStringLiteral("#######0.00"), l.decimal(u"PRECOGRADE")).trimmed()});
    }
    return linhas;
}

// ---------------------------------------------------------------- sale units

bool FUsaFatorConversaoUnid(db::Conexao &conexao)
{
    const db::Resultado r =
        conexao.consultar(QStringLiteral("SELECT FIRST 1 FATORCONVERSAOUNID FROM PARATLM"));
    return !r.vazio() && r.primeira().texto(u"FATORCONVERSAOUNID").trimmed() == QLatin1String("S");
}

std::vector<UnidadeProduto> FUnidadesCadastradas(db::Conexao &conexao)
{
    std::vector<UnidadeProduto> unidades;
    QSet<QString> vistas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT UNIDADE, MULTDIVIDE, FATORCONVERSAO FROM UNIDADES ORDER BY UNIDADE"))) {
        const QString u = l.texto(u"UNIDADE").trimmed();
        if (vistas.contains(u))
            continue;
        vistas.insert(u);
        unidades.push_back({u, l.texto(u"MULTDIVIDE").trimmed(),
                            l.nulo(u"FATORCONVERSAO")
                                ? std::nullopt
                                : std::optional<Decimal>(l.decimal(u"FATORCONVERSAO"))});
    }
    return unidades;
}

std::vector<UnidadeProduto> FUnidadesParaTela(db::Conexao &conexao,
                                              const std::vector<UnidadeProduto> &gravadas)
{
    const std::vector<UnidadeProduto> cadastradas = FUnidadesCadastradas(conexao);
    std::vector<UnidadeProduto> tela;
    for (UnidadeProduto u : gravadas) {
        if (u.MultDivide.trimmed().isEmpty()) {
            u.MultDivide = QStringLiteral("M");
            u.FatorConversao = Decimal(1);
            for (const UnidadeProduto &c : cadastradas)
                if (c.Unidade == u.Unidade.trimmed()) {
                    u.MultDivide = c.MultDivide;
                    u.FatorConversao = c.FatorConversao;
                }
        }
        tela.push_back(u);
    }
    return tela;
}

QString FConfereOperacao(QString &texto)
{
    texto = texto.trimmed().toUpper();
    if (texto.isEmpty())
        return QStringLiteral("A operação da conversão não pode ficar em branco!");
    if (texto != QLatin1String("M") && texto != QLatin1String("D")) {
        texto.clear();
        return QStringLiteral("Digite \"M\" para multiplicação e \"D\" para divisão!");
    }
    return {};
}

QString FConfereFator(QString &texto)
{
    texto = texto.trimmed();
    if (texto.isEmpty())
        return QStringLiteral("O fator de conversão não pode ficar em branco!");
    const std::optional<Decimal> v = shell::FLeNumeroDigitado(texto);
    if (!v) {
        texto = QStringLiteral("1");
        return QStringLiteral("Fator de convesção inválido!");
    }
    if (v->sinal() <= 0) {
        texto = QStringLiteral("1");
        return QStringLiteral("O fator de conversão tem que ser maior que zero!");
    }
    return {};
}

// ---------------------------------------------------------------- grades to deduct

namespace {

// The product's kind of grade; 0 for an unknown product.
int tipoGradeProduto(db::Conexao &conexao, const QString &codProd)
{
    const auto p = FLeProduto(conexao, codProd);
    return p ? p->grade : 0;
}

} // namespace

std::vector<ItemGrade> FListaGradesProduto(db::Conexao &conexao, const QString &codEmpresa,
                                           const QString &codProd, int tipoGrade)
{
    std::vector<ItemGrade> itens;
    if (tipoGrade == 1 || tipoGrade == 2) {
        const QString sql =
            tipoGrade == 1
                ? QStringLiteral("SELECT PG.CODGRADE, G.DESCRICAO FROM PRODGRADE PG "
                                 "LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE "
                                 "JOIN COMPPROD C ON C.CODPROD = PG.CODPROD AND C.CODGRADE = PG.CODGRADE "
                                 "AND C.CODEMPRESA = :PEMPRESA "
                                 "WHERE PG.CODPROD = :PCODPROD ORDER BY G.DESCRICAO, PG.CODGRADE")
                : QStringLiteral("SELECT PG.CODGRADE, G.DESCRICAO FROM PRODGRADE PG "
                                 "LEFT JOIN GRADE G ON G.CODGRADE = PG.CODGRADE "
                                 "WHERE PG.CODPROD = :PCODPROD ORDER BY G.DESCRICAO, PG.CODGRADE");
        auto cmd = conexao.preparar(sql);
        cmd.bind(u"PCODPROD", codProd);
        if (cmd.temParametro(u"PEMPRESA"))
            cmd.bind(u"PEMPRESA", codEmpresa);
        for (const db::Linha &l : cmd.executar())
            itens.push_back({l.texto(u"CODGRADE"), l.texto(u"DESCRICAO")});
        return itens;
    }
    if (tipoGrade != 3)
        return itens;
    struct Composta
    {
        QString codigo, desc1, desc2;
    };
    std::vector<Composta> compostas;
    for (const db::Linha &l : conexao.consultar(
             QStringLiteral("SELECT PG.CODGRADE FROM PRODGRADE PG "
                            "JOIN COMPPROD C ON C.CODPROD = PG.CODPROD AND C.CODGRADE = PG.CODGRADE "
                            "AND C.CODEMPRESA = :PEMPRESA WHERE PG.CODPROD = :PCODPROD ORDER BY PG.CODGRADE"),
             {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PEMPRESA"), codEmpresa}})) {
        const QString codigo = l.texto(u"CODGRADE");
        const QString d1 = descricaoSubgrade(conexao, codigo.left(2), 1);
        const QString d2 = descricaoSubgrade(conexao, codigo.mid(2, 2), 2);
        // With one half missing the one description found stands for both: left out as equal.
        const QString segunda = d2.isEmpty() ? d1 : d2;
        const QString primeira = d1.isEmpty() ? d2 : d1;
        if (primeira == segunda)
            continue;
        compostas.push_back({codigo, primeira, segunda});
    }
    std::stable_sort(compostas.begin(), compostas.end(), [](const Composta &a, const Composta &b) {
        return std::tie(a.desc1, a.desc2) < std::tie(b.desc1, b.desc2);
    });
    for (const Composta &c : compostas)
        itens.push_back({c.codigo, c.desc1 + u' ' + c.desc2});
    return itens;
}

void RelacaoGradesBaixar::carrega(db::Conexao &conexao, const QString &codEmpresa, const QString &codProd,
                                  const QString &codProdBaixar, const QStringList &grades, int tipoGrade)
{
    m_codProd = codProd;
    m_codProdBaixar = codProdBaixar;
    gradesProduto.clear();
    gradesBaixar.clear();
    pares.clear();
    if (!grades.isEmpty()) {
        for (const QString &codigo : grades)
            gradesProduto << codigo + QStringLiteral(" - ") +
                                 TColProdGrade::PMontaDescricaoSubGrade(conexao, codigo, tipoGrade);
    } else {
        const int tipo = tipoGradeProduto(conexao, codProd);
        for (const ItemGrade &i : FListaGradesProduto(conexao, codEmpresa, codProd, tipo))
            gradesProduto << i.texto();
    }
    tipoGradeBaixar = tipoGradeProduto(conexao, codProdBaixar);
    for (const ItemGrade &i : FListaGradesProduto(conexao, codEmpresa, codProdBaixar, tipoGradeBaixar))
        gradesBaixar << i.texto();
}

void RelacaoGradesBaixar::mostraRelacoes(db::Conexao &conexao, const TColProdGrade &lista)
{
    pares.clear();
    for (const TProdGrade &item : lista) {
        const QString dono = item.CodProd.isEmpty() ? m_codProdBaixar : item.CodProd;
        Par p{.codProd = item.CodProd,
              .grade = item.CodGrade + QStringLiteral(" - ") +
                       TColProdGrade::PMontaDescricaoGrade(conexao, dono, item.CodGrade),
              .codProdBaixar = m_codProdBaixar,
              .gradeBaixar =
                  item.CodGradeBaixar + QStringLiteral(" - ") +
                  TColProdGrade::PMontaDescricaoGrade(conexao, m_codProdBaixar, item.CodGradeBaixar)};
        // The working set's text of a grade may differ from the stored one: match by code.
        for (qsizetype i = 0; i < gradesProduto.size(); ++i)
            if (gradesProduto[i].left(4) == item.CodGrade) {
                p.grade = gradesProduto[i];
                gradesProduto.removeAt(i);
                break;
            }
        pares.push_back(p);
    }
}

QString RelacaoGradesBaixar::incluiRelacao(const std::vector<int> &marcadasProduto, int marcadaBaixar)
{
    if (marcadasProduto.empty())
        return QStringLiteral("Informe a grade do produto.");
    if (marcadaBaixar < 0 || marcadaBaixar >= gradesBaixar.size())
        return QStringLiteral("Informe a grade a baixar.");
    const QString baixar = tipoGradeBaixar == 2 ? kGradePadraoTexto : gradesBaixar[marcadaBaixar];
    std::vector<int> indices = marcadasProduto;
    std::sort(indices.begin(), indices.end());
    for (int i : indices)
        pares.push_back({m_codProd, gradesProduto.value(i), m_codProdBaixar, baixar, false});
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        gradesProduto.removeAt(*it);
    return {};
}

QString RelacaoGradesBaixar::retiraMarcados()
{
    if (std::none_of(pares.begin(), pares.end(), [](const Par &p) { return p.marcado; }))
        return QStringLiteral("Nenhum item selecionado.");
    std::vector<Par> ficam;
    for (const Par &p : pares) {
        if (p.marcado)
            gradesProduto << p.grade;
        else
            ficam.push_back(p);
    }
    pares = ficam;
    return {};
}

QString RelacaoGradesBaixar::confere() const
{
    if (!gradesProduto.isEmpty())
        return QStringLiteral("Existem grades não relacionadas com as grades a baixar.\r"
                              "Conclua a relação entre as grades.");
    return {};
}

TColProdGrade RelacaoGradesBaixar::montaLista() const
{
    TColProdGrade lista;
    for (const Par &p : pares)
        lista.FAdiciona(FParGradeBaixar(p.codProd, p.grade.left(4), p.gradeBaixar.left(4)));
    return lista;
}

} // namespace produtos
