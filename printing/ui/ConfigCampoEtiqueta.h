#pragma once

#include "printing/LayoutEtiquetas.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QComboBox;
class QSpinBox;
class QDoubleSpinBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Conexao;
}

namespace impressao {

// Settings of one printed field of a layout, stored in its CONFIGETIQUETACAMPOS row.
class TFConfigCampoEtiqueta : public QDialog
{
    Q_OBJECT
public:
    // `comCodificacao`: product layouts show the codification group; client and supplier
    // layouts do not.
    TFConfigCampoEtiqueta(db::Conexao &conexao, const QString &codEtiq, const QString &campo,
                          bool comCodificacao, QWidget *parent = nullptr);

    QString CodEtiq;
    QString Codificacao;

    bool FValidaCodificacao();
    void btOkCodificacaoClick();
    void btLimpaCodificacaoClick();
    void BtOkClick();

    QLineEdit *edRotulo = nullptr, *edMascara = nullptr;
    QSpinBox *seTamanhoFonte = nullptr;
    QDoubleSpinBox *EspSuperior = nullptr;
    QComboBox *cbAlinhamento = nullptr;
    QCheckBox *ckNaoQuebraLinha = nullptr, *ckNegrito = nullptr, *ckItalico = nullptr;
    QGroupBox *gbCodificacao = nullptr;
    std::array<QLineEdit *, 12> CL{};
    QPushButton *btOk = nullptr;

private:
    void FormShow();
    db::Conexao &m_conexao;
    QString m_campo;
    bool m_comCodificacao = true;
};

// Search of the layouts of one kind by name.
class TFPesquisaEtiquetaProduto : public QDialog
{
    Q_OBJECT
public:
    TFPesquisaEtiquetaProduto(db::Conexao &conexao, const QString &tabela, QWidget *parent = nullptr);

    QString Tabela;
    void pesquisar();
    void limpar();
    // Closes with OK when a row is highlighted.
    void confirmar();
    // The code of the highlighted row.
    QString codigoEscolhido() const;

    QLineEdit *edNome = nullptr;
    QTableWidget *grade = nullptr;

private:
    db::Conexao &m_conexao;
};

} // namespace impressao
