#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"
#include "shell/texto/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The quantity of each grade of an entry item ("Lançar entrada das grades"): the grid of the product's
// grades with their stock and quantity, the purchase order's quantities and tolerance, the choice of the
// sub-grade combinations of a grade-3 product, and the list ("grade#quantity") handed back to the item.
// It only reads: a stored grade set to zero is left out of the list and the item save reverses it in its
// own unit of work.
namespace compras {

struct ParametrosGrade
{
    int decimais = 2;     // PARAFAT.DECIMAISQTDEENT, at least 2
    int prodNaoCadOC = 0; // PARAFAT.PRODNAOCADOC
    bool confGradeEntNf = false;
    Decimal percTolerancia; // PARAFAT.PERCTOLQTDEOC
    bool bloqueiaMaior = false;
};
ParametrosGrade FParametrosGrade(db::Conexao &conexao);

// The OC check of one grade quantity: refused above the order under BLOQUEIAENTQUANTMAIOROC (the value
// stays), or beyond the tolerance on either side (the value is replaced by the order's, `substituto`).
shell::Recusa FConfereQuantidadeOC(const Decimal &q, const Decimal &qtdeOc, const ParametrosGrade &p,
                                   std::optional<Decimal> &substituto);

struct ArgumentosGrade
{
    QString codProd, numeroOc, numeroNf, codFornec;
    Decimal quantidade; // to launch; 0 when not given
    bool alteracao = false;
};

struct LinhaGrade
{
    QString codGrade, descricao; // "code - description"
    QString estoque, qtde;
    Decimal valorEstoque;
    std::optional<Decimal> qtdeOc; // none: the grade is not on the order (or there is no order)
    bool gravadaNaOc = false;      // an order grade the entry already stored
};

class LancamentoGrades
{
public:
    enum class Modo
    {
        SemGrade,
        SubGrade,
        Grade
    };

    LancamentoGrades(db::Conexao &conexao, shell::Sessao sessao, ArgumentosGrade args,
                     QStringList listaGrades, ParametrosGrade parametros);

    Modo modo() const { return m_modo; }
    const QString &produtoLinha() const { return m_produto; }
    const std::vector<LinhaGrade> &linhas() const { return m_linhas; }
    void defineQtde(int linha, const QString &texto);
    const ParametrosGrade &parametros() const { return m_p; }
    QString formata(const Decimal &q) const;
    QString zero() const { return formata(Decimal()); }
    bool temOrdem() const { return !m_args.numeroOc.trimmed().isEmpty(); }
    // "Total a lançar" (empty when none was given), "Total lançado", "Total estoque".
    QString totalLancar() const;
    QString totalLancado() const;
    QString totalEstoque() const;
    bool estoqueNegativo() const { return m_totalEstoque < Decimal(); }
    int linha = 0;
    QString foco; // "GridGrade", "BtOk", "Resultado", "Quantidade", "Lista1", "Lista2"

    // Enter in "Qtde": the value formatted and checked (number, not negative, fractions, the order).
    shell::Recusa enterQtde(int linha, std::vector<shell::Aviso> &avisos);
    // "&Ok": the total against "Total a lançar", the fractions; accepted, the list to hand back.
    shell::Recusa btOkClick(QStringList &lista);
    // "&Limpar".
    void btLimparClick();

    // The sub-grade choice: "Inicial" and "Final" ("code - description"), "Grades Selecionadas".
    QStringList inicial, final_, selecionadas;
    QString resultado, quantidadeSub;
    void escolheInicial(int i);
    void escolheFinal(int i);
    // Leaving "Grade (F2)" with Enter: the typed code checked and completed; the order's quantity preset.
    shell::Recusa resultadoExit(std::vector<shell::Aviso> &avisos);
    // Enter in "Qtde" (or its button): the grade added to the selection.
    shell::Recusa adicionaSub(std::vector<shell::Aviso> &avisos);
    void removeSub(int i);
    QString totalSubLancado() const;
    // "ESC" and "F12".
    void btCancelSub();
    shell::Recusa btOkSub();

private:
    void prepara(const QStringList &lista);
    void montaGrade(const QStringList &lista);
    void montaSub();
    std::optional<Decimal> qtdeOc(const QString &grade);
    bool gradeDoProduto(const QString &grade) const;
    Decimal somaQtdes() const;

    db::Conexao &m_cx;
    shell::Sessao m_sessao;
    ArgumentosGrade m_args;
    ParametrosGrade m_p;
    Modo m_modo = Modo::SemGrade;
    int m_tipoGrade = 0;
    QString m_produto;
    QStringList m_gradesProduto;
    std::vector<LinhaGrade> m_linhas;
    Decimal m_totalOc, m_totalEstoque;
    QString m_cod1, m_desc1, m_cod2, m_desc2;
};

} // namespace compras
