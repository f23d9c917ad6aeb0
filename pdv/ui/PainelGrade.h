#pragma once

#include "pdv/GradesPdv.h"

#include "shell/db/Conexao.h"

#include <QGroupBox>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pdv {

// "Grade": the grade of the current line chosen from the product's grades, composed from the two
// divisions of a sub-divided grade (F7, "Grade Sub-Dividida") or searched by description (F9,
// "Localiza grade"). The screen places it over its grid and acts on the confirmed text.
class TFPainelGrade : public QGroupBox
{
    Q_OBJECT
public:
    TFPainelGrade(db::Conexao &conexao, QWidget *parent);

    // Shown for the line's product with the combo's items (PFormataComboGrade's); the combo
    // takes the focus.
    void abre(const QString &filial, const QString &codProd, int tipoGrade, const pdv::ComboGrade &combo,
              const QString &mascQuant);
    void fecha();
    // The combo's text, its first 4 characters the grade code.
    QString textoCombo() const;
    // btOkGrade refused ("Grade não cadastrada para este produto."): the combo takes the focus.
    void recusaGrade();

    // Called with the combo's text on btOkGrade; and on btCancelGrade.
    std::function<void(const QString &textoCombo)> confirma;
    std::function<void()> cancela;

    QComboBox *ComboGrade = nullptr;
    QPushButton *btOkGrade = nullptr, *btCancelGrade = nullptr, *btGradeSub = nullptr,
                *btPesquisaGrade = nullptr;
    QGroupBox *gbGradeSub = nullptr;
    QListWidget *Lista1 = nullptr, *Lista2 = nullptr;
    QGroupBox *PnPesquisaGrade = nullptr;
    QLineEdit *PesquisaGrade = nullptr;
    QListWidget *ListBoxGrades = nullptr;
    QPushButton *btConsultaGrade = nullptr;
    QPushButton *btOkSub = nullptr, *btCancelSub = nullptr;

    void btOkGradeClick();
    void btCancelGradeClick();
    void btGradeSubClick();
    void btPesquisaGradeClick();
    void btConsultaGradeClick();
    void btOkSubClick();
    void btCancelSubClick();
    void PEscolheSubGrade1();
    void PEscolheSubGrade2();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void mostraModo(bool sub, bool pesquisa);
    void ajustaTamanho();
    // A scanned grade bar code typed in the combo: the product's grade it names (FLocalizaCodBarraGrade).
    bool selecionaPorCodBarra(const QString &texto);
    void selecionaGrade(const QString &codGrade);

    db::Conexao &m_cx;
    QString m_filial, m_codProd, m_mascQuant;
    int m_tipoGrade = 0;
    QString m_textoInicial; // the combo's text when F7 opened, back on cancel
    QString m_cod1, m_desc1, m_cod2, m_desc2;
};

} // namespace pdv
