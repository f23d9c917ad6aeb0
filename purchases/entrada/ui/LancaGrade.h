#pragma once

#include "purchases/entrada/GradesItem.h"

#include <QDialog>

#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Lançar entrada das grades": the quantity of each grade of the item (`GridGrade`), or first the sub-grade
// combinations of a grade-3 product (`gbGradeSub`). "&Ok" hands the list back; any other way out keeps the
// item's list as it was. It writes nothing.
namespace compras {

class GradeDigitavel;

class TFLancaGrade : public QDialog
{
public:
    TFLancaGrade(db::Conexao &conexao, const shell::Sessao &sessao, const ArgumentosGrade &args,
                 const QStringList &listaGrades, QWidget *pai = nullptr);
    ~TFLancaGrade() override;
    // FLancaGrades: the item's list after "&Ok", none otherwise.
    static std::optional<QStringList> FLancaGrades(QWidget *pai, db::Conexao &conexao,
                                                   const shell::Sessao &sessao, const ArgumentosGrade &args,
                                                   const QStringList &listaGrades);

    QLabel *lbProduto = nullptr, *lbLancar = nullptr, *lbLancado = nullptr, *lbEstoque = nullptr,
           *lbObs = nullptr, *lbTotalSubLancado = nullptr, *BarraStatus = nullptr;
    QGroupBox *gbGrade = nullptr, *gbGradeSub = nullptr;
    GradeDigitavel *GridGrade = nullptr;
    QListWidget *Lista1 = nullptr, *Lista2 = nullptr, *ListaGP = nullptr;
    QLineEdit *Resultado = nullptr, *Quantidade = nullptr;
    QPushButton *btOkSub = nullptr, *btCancelSub = nullptr, *BtOk = nullptr, *BtLimpar = nullptr,
                *BtSair = nullptr;
    const LancamentoGrades &lancamento() const { return *m_l; }
    void btOkClick();
    void btOkSubClick();

private:
    void mostra();
    void enterNaGrade();
    void focaDoModelo();

    std::unique_ptr<LancamentoGrades> m_l;
    std::optional<QStringList> m_lista;
    bool m_mostrando = false;
};

} // namespace compras
