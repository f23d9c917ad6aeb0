#include "ProdGrade.h"

#include "Grades.h"
#include "products/MensagensProdutos.h"
#include "shell/db/Transacoes.h"
#include "shell/financeiro/Integracao.h"
#include "shell/nucleo/ErroNegocio.h"

#include <QSet>

#include <chrono>
#include <thread>

namespace produtos {

namespace {

const QString kGradePadrao = QString::fromLatin1(GradePadrao);
const QString kTabelaIntegracao = QStringLiteral("PRODGRADE");
constexpr int kTamanhoCodBarra = 20;

db::Resultado linhasProduto(db::Conexao &c, const QString &codProd)
{
    return c.consultar(QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :PCODPROD ORDER BY CODGRADE"),
                       {{QStringLiteral("PCODPROD"), codProd}});
}

void integra(db::Conexao &c, const db::Linha &linha, const QString &acao)
{
    std::vector<shell::CampoIntegracao> campos;
    for (int i = 0; i < linha.quantidade(); ++i)
        campos.push_back({linha.valor(i)});
    shell::PGravaMvInteg(c, kTabelaIntegracao,
                         linha.texto(u"CODPROD") + QLatin1Char(';') + linha.texto(u"CODGRADE"), acao, campos,
                         QStringLiteral("ProdGrade"));
}

// Two saves of one product's grades must not interleave: each waits for the other on the
// product's row. A conflict means a save has just committed, which leaves the row free: the lock
// is tried again while other saves keep ending, for a bounded time.
void travaProduto(db::Conexao &c, const QString &codProd)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        try {
            c.consultar(QStringLiteral("SELECT CODPROD FROM PRODUTO WHERE CODPROD = :PCODPROD WITH LOCK"),
                        {{QStringLiteral("PCODPROD"), codProd}});
            return;
        } catch (const db::ErroDeadlock &) {
            // Inside a unit of work the whole unit runs again: this transaction may hold locks
            // another one waits for, and trying this statement again would cross it once more.
            if (c.emUnidade())
                throw;
            if (std::chrono::steady_clock::now() > limite)
                throw shell::ErroNegocio(
                    QStringLiteral("As grades do produto %1 estão sendo gravadas em outra estação.\r"
                                   "Tente novamente em alguns instantes.")
                        .arg(codProd));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

db::Valor valorPreco(const ConjuntoGrades &conjunto, const QString &codGrade)
{
    const auto it = conjunto.PrecoGrades.constFind(codGrade);
    return it == conjunto.PrecoGrades.constEnd() ? db::Nulo : db::Valor(*it);
}

db::Valor valorCodBarra(const ConjuntoGrades &conjunto, const QString &codGrade)
{
    const QString codBarra = conjunto.CodBarraGrades.value(codGrade).trimmed();
    return codBarra.isEmpty() ? db::Nulo : db::Valor(codBarra);
}

void validaConjunto(db::Conexao &c, const QString &codProd, const ConjuntoGrades &conjunto,
                    const db::Resultado &existentes)
{
    QSet<QString> novas;
    for (const QString &codGrade : conjunto.GradesSelecionadas) {
        if (codGrade.trimmed().isEmpty())
            throw shell::ErroNegocio(produtos::kMsgGradeInvalida);
        if (novas.contains(codGrade))
            throw shell::ErroNegocio(produtos::kMsgGradeJaSelecionada);
        novas.insert(codGrade);
        if (conjunto.PrecoGrades.value(codGrade).negativo())
            throw shell::ErroNegocio(
                QStringLiteral("O Preço da grade %1 deve ser maior que 0(Zero)!").arg(codGrade));
        if (conjunto.CodBarraGrades.value(codGrade).trimmed().size() > kTamanhoCodBarra)
            throw shell::ErroNegocio(produtos::kMsgCodigoBarraMais20);
    }
    for (const db::Linha &l : existentes) {
        const QString codGrade = l.texto(u"CODGRADE");
        if (!novas.contains(codGrade) && FGradeComMovimento(c, codProd, codGrade))
            throw shell::ErroNegocio(FMensagemGradeComMovimento(codGrade, codProd));
    }
}

void gravaUnidades(db::Conexao &c, const QString &codProd, const std::vector<UnidadeProduto> &unidades)
{
    c.executar(QStringLiteral("DELETE FROM PRODUNID WHERE CODPROD = :PCODPROD"),
               {{QStringLiteral("PCODPROD"), codProd}});
    auto insere =
        c.preparar(QStringLiteral("INSERT INTO PRODUNID (CODPROD, UNIDADE, MULTDIVIDE, FATORCONVERSAO) "
                                  "VALUES (:PCODPROD, :PUNIDADE, :PMULT, :PFATOR)"));
    QSet<QString> gravadas;
    for (const UnidadeProduto &u : unidades) {
        const QString unidade = u.Unidade.trimmed();
        // A unit listed twice is stored once.
        if (unidade.isEmpty() || gravadas.contains(unidade))
            continue;
        gravadas.insert(unidade);
        const QString mult = u.MultDivide.trimmed();
        insere.bind(u"PCODPROD", codProd);
        insere.bind(u"PUNIDADE", unidade);
        insere.bind(u"PMULT", mult.isEmpty() ? db::Nulo : db::Valor(mult));
        insere.bind(u"PFATOR", u.FatorConversao ? db::Valor(*u.FatorConversao) : db::Nulo);
        insere.executar();
    }
}

} // namespace

// ---------------------------------------------------------------- TColProdGrade

int TColProdGrade::FAdiciona(const TProdGrade &item)
{
    m_itens.push_back(item);
    return int(m_itens.size()) - 1;
}

void TColProdGrade::PCarrega(db::Conexao &conexao, const QString &codProd, bool soComGradeBaixar)
{
    QString sql = QStringLiteral("SELECT * FROM PRODGRADE WHERE CODPROD = :PCODPROD");
    if (soComGradeBaixar)
        sql += QStringLiteral(" AND (CODGRADEBAIXAR IS NOT NULL OR CODGRADEBAIXAR <> '')");
    sql += QStringLiteral(" ORDER BY CODGRADE");
    for (const db::Linha &l : conexao.consultar(sql, {{QStringLiteral("PCODPROD"), codProd}}))
        FAdiciona({.CodProd = l.texto(u"CODPROD"),
                   .CodGrade = l.texto(u"CODGRADE"),
                   .CodBarra = l.texto(u"CODBARRA"),
                   .PrecoGrade = l.decimal(u"PRECOGRADE"),
                   .CodGradeBaixar = l.texto(u"CODGRADEBAIXAR")});
}

void TColProdGrade::PAtribuiCodProd(const QString &codProd)
{
    for (TProdGrade &item : m_itens)
        item.CodProd = codProd;
}

void TColProdGrade::PGravaGradeBaixar(db::Conexao &conexao, const TProdGrade &item)
{
    conexao.executar(QStringLiteral("UPDATE PRODGRADE SET CODGRADEBAIXAR = :PCODGRADEBAIXAR "
                                    "WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
                     {{QStringLiteral("PCODGRADEBAIXAR"), item.CodGradeBaixar},
                      {QStringLiteral("PCODPROD"), item.CodProd},
                      {QStringLiteral("PCODGRADE"), item.CodGrade}});
}

QString TColProdGrade::gradeBaixar(const QString &codGrade) const
{
    for (const TProdGrade &item : m_itens)
        if (item.CodGrade == codGrade)
            return item.CodGradeBaixar;
    return {};
}

QString TColProdGrade::PMontaDescricaoGrade(db::Conexao &conexao, const QString &codProd,
                                            const QString &codGrade)
{
    const db::Resultado produto =
        conexao.consultar(QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :PCODPROD"),
                          {{QStringLiteral("PCODPROD"), codProd}});
    const int tipo = produto.vazio() ? 0 : int(produto.primeira().inteiro(u"GRADE"));
    if (tipo == 0 || codGrade == kGradePadrao)
        return QStringLiteral("GRADE PADRÃO");
    const db::Resultado linha = conexao.consultar(
        QStringLiteral("SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
        {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRADE"), codGrade}});
    if (linha.vazio())
        return {};
    const QString codigo = linha.primeira().texto(u"CODGRADE");
    if (tipo == 1 || tipo == 2) {
        const db::Resultado g =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PCODGRADE"),
                              {{QStringLiteral("PCODGRADE"), codigo}});
        return g.vazio() ? QString() : g.primeira().texto(u"DESCRICAO");
    }
    if (tipo != 3)
        return {};
    // Division 1 comes first; with one half missing the one row found gives both halves.
    const db::Resultado sub = conexao.consultar(
        QStringLiteral("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE DESCRICAO FROM SUBGRADE "
                       "WHERE CODSUBGRADE = :PSUB1 AND TIPODIVISAO = 1 "
                       "UNION SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE DESCRICAO FROM SUBGRADE "
                       "WHERE CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2 ORDER BY 1"),
        {{QStringLiteral("PSUB1"), codigo.left(2)}, {QStringLiteral("PSUB2"), codigo.mid(2, 2)}});
    if (sub.vazio())
        return {};
    const QString primeira = sub[0].texto(u"DESCRICAO");
    const QString segunda = sub.quantidade() > 1 ? sub[1].texto(u"DESCRICAO") : primeira;
    return primeira + QLatin1Char(' ') + segunda;
}

QString TColProdGrade::PMontaDescricaoSubGrade(db::Conexao &conexao, const QString &codGrade, int tipoGrade)
{
    if (tipoGrade != 3) {
        const db::Resultado g =
            conexao.consultar(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :PCODGRADE"),
                              {{QStringLiteral("PCODGRADE"), codGrade}});
        return g.vazio() ? QString() : g.primeira().texto(u"DESCRICAO");
    }
    auto sub =
        conexao.preparar(QStringLiteral("SELECT CODSUBGRADE, DESCSUBGRADE FROM SUBGRADE "
                                        "WHERE CODSUBGRADE = :PCODSUBGRADE AND TIPODIVISAO = :PTIPODIVISAO"));
    auto descricao = [&sub](const QString &codigo, int divisao) {
        sub.bind(u"PCODSUBGRADE", codigo);
        sub.bind(u"PTIPODIVISAO", std::int64_t(divisao));
        const db::Resultado r = sub.executar();
        return r.vazio() ? QString() : r.primeira().texto(u"DESCSUBGRADE");
    };
    const QString primeira = descricao(codGrade.left(2), 1);
    return primeira + QLatin1Char(' ') + descricao(codGrade.mid(2, 2), 2);
}

// ---------------------------------------------------------------- working set

void ConjuntoGrades::limpa()
{
    GradesSelecionadas.clear();
    CodBarraGrades.clear();
    PrecoGrades.clear();
    GradesBaixar.PLimpa();
    UnidadesPendentes.reset();
}

void ConjuntoGrades::carrega(db::Conexao &conexao, const QString &codProd)
{
    limpa();
    for (const db::Linha &l : linhasProduto(conexao, codProd)) {
        const QString codGrade = l.texto(u"CODGRADE");
        GradesSelecionadas.append(codGrade);
        if (const QString codBarra = l.texto(u"CODBARRA").trimmed(); !codBarra.isEmpty())
            CodBarraGrades.insert(codGrade, codBarra);
        if (!l.nulo(u"PRECOGRADE"))
            PrecoGrades.insert(codGrade, l.decimal(u"PRECOGRADE"));
    }
    GradesBaixar.PCarrega(conexao, codProd, true);
}

void PGravaConjuntoGrades(db::Conexao &conexao, const shell::Sessao &sessao, const QString &codProd,
                          const ConjuntoGrades &conjunto)
{
    shell::exigeTransacao(conexao, QStringLiteral("PGravaConjuntoGrades"));
    if (codProd.trimmed().isEmpty())
        throw shell::ErroNegocio(produtos::kMsgCodigoProdutoEmBranco);
    travaProduto(conexao, codProd);
    const db::Resultado existentes = linhasProduto(conexao, codProd);
    validaConjunto(conexao, codProd, conjunto, existentes);

    const bool integracao = sessao.UsarIntegracao;
    const QSet<QString> novas(conjunto.GradesSelecionadas.begin(), conjunto.GradesSelecionadas.end());
    QSet<QString> guardadas;
    for (const db::Linha &l : existentes) {
        const QString codGrade = l.texto(u"CODGRADE");
        guardadas.insert(codGrade);
        if (integracao)
            integra(conexao, l, QStringLiteral("E"));
        if (!novas.contains(codGrade))
            conexao.executar(
                QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
                {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRADE"), codGrade}});
    }
    // A kept grade is changed in place, so its link to the grade to deduct stays.
    auto altera =
        conexao.preparar(QStringLiteral("UPDATE PRODGRADE SET CODBARRA = :PCODBARRA, PRECOGRADE = :PPRECO "
                                        "WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"));
    auto insere =
        conexao.preparar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, CODBARRA, PRECOGRADE) "
                                        "VALUES (:PCODPROD, :PCODGRADE, :PCODBARRA, :PPRECO)"));
    for (const QString &codGrade : conjunto.GradesSelecionadas) {
        db::Comando &cmd = guardadas.contains(codGrade) ? altera : insere;
        cmd.bind(u"PCODPROD", codProd);
        cmd.bind(u"PCODGRADE", codGrade);
        cmd.bind(u"PCODBARRA", valorCodBarra(conjunto, codGrade));
        cmd.bind(u"PPRECO", valorPreco(conjunto, codGrade));
        cmd.executar();
    }
    for (const TProdGrade &par : conjunto.GradesBaixar)
        if (novas.contains(par.CodGrade)) {
            TProdGrade item = par;
            item.CodProd = codProd;
            TColProdGrade::PGravaGradeBaixar(conexao, item);
        }
    if (integracao)
        for (const db::Linha &l : linhasProduto(conexao, codProd))
            integra(conexao, l, QStringLiteral("I"));
    if (conjunto.UnidadesPendentes)
        gravaUnidades(conexao, codProd, *conjunto.UnidadesPendentes);
}

bool FGradeComMovimento(db::Conexao &conexao, const QString &codProd, const QString &codGrade)
{
    return !conexao
                .consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM MVGERAL "
                                          "WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"),
                           {{QStringLiteral("PCODPROD"), codProd}, {QStringLiteral("PCODGRADE"), codGrade}})
                .vazio();
}

QString FMensagemGradeComMovimento(const QString &codGrade, const QString &produto, bool composta)
{
    const QString inicio = composta ? QStringLiteral("Atenção!\rExiste movimentação para a grade ")
                                    : QStringLiteral("Atenção!\rExite movimentação para a grade ");
    return inicio + QStringLiteral("%1\rdo produto %2.\r"
                                   "Esta grade não pode ser excluida da lista de grades deste produto.")
                        .arg(codGrade, produto);
}

std::vector<UnidadeProduto> FUnidadesProduto(db::Conexao &conexao, const QString &codProd)
{
    std::vector<UnidadeProduto> unidades;
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT UNIDADE, MULTDIVIDE, FATORCONVERSAO FROM PRODUNID "
                                          "WHERE CODPROD = :PCODPROD ORDER BY UNIDADE"),
                           {{QStringLiteral("PCODPROD"), codProd}}))
        unidades.push_back({.Unidade = l.texto(u"UNIDADE"),
                            .MultDivide = l.texto(u"MULTDIVIDE"),
                            .FatorConversao = l.nulo(u"FATORCONVERSAO")
                                                  ? std::nullopt
                                                  : std::optional<Decimal>(l.decimal(u"FATORCONVERSAO"))});
    return unidades;
}

} // namespace produtos
