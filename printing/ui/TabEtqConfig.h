#pragma once

#include "printing/Etiquetas.h"
#include "shell/cadastro/Modos.h"

#include <QDialog>

#include <utility>
#include <vector>

class QLineEdit;
class QListWidget;
class QRadioButton;
class QButtonGroup;
class QPushButton;
class QDoubleSpinBox;
class QSpinBox;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace db {
class Conexao;
}

namespace impressao {

// The help panel's titles and texts (the client and supplier form has no rótulo and its own
// top-margin text).
std::vector<std::pair<QString, QString>> textosAjuda(bool cliFor);

// Label layouts of products ("P") and salespeople ("V"); with `cliFor` the sibling form of
// clients ("C") and suppliers ("F").
class TFTabEtqConfig : public QDialog
{
    Q_OBJECT
public:
    explicit TFTabEtqConfig(db::Conexao &conexao, QWidget *parent = nullptr);

    QString Tabela = QStringLiteral("P");
    shell::ModoTela ModoEtiqueta = shell::ModoTela::Nenhum;
    QString ComandoEtiqueta;
    bool EtiquetaCarregada = false;

    void FormShow();
    void TabelasClick();
    void PIncluiCampo();
    void PRetiraCampo();
    // Client and supplier form: every available column to the printed list.
    void BtDirTodosClick();
    void PSobeCampo();
    void PDesceCampo();
    void BtExcluiTodosClick();
    bool FValidaCodEtiq();
    void PMostraEtiqueta(const LayoutEtiqueta *l);
    void PValoresPadrao();
    void PModoInicial();
    void PHabilitaModo();
    void BtIncClick();
    void BtAltClick();
    void BtExcClick();
    void BtConsClick();
    void BtPesqClick();
    void BtOkClick();
    void BtCancelClick();
    void Configurarcampo1Click();
    // The printed fields as they stand.
    QStringList camposImpressos() const;

    QLineEdit *CodEtiq = nullptr, *NomeEtiq = nullptr, *Mascara = nullptr, *Rotulo = nullptr;
    QButtonGroup *Tabelas = nullptr;
    QGroupBox *gbTabelas = nullptr, *GbConfig = nullptr, *gbCodBarra = nullptr, *GbAjuda = nullptr;
    QLabel *LbNota = nullptr;
    QListWidget *MostraCampos = nullptr, *MostraImp = nullptr;
    QDoubleSpinBox *MargemLateral = nullptr, *MargemSuperior = nullptr, *Largura = nullptr, *Altura = nullptr,
                   *LarguraCodBarra = nullptr, *AlturaCodBarra = nullptr;
    QSpinBox *Linha = nullptr, *Coluna = nullptr, *Fonte = nullptr, *TamanhoTexto = nullptr;
    QCheckBox *CkUsaCodBarra = nullptr, *CkUsaRotulo = nullptr, *CkNegrito = nullptr, *CkItalico = nullptr;
    QComboBox *CbCampos = nullptr, *Modelo = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtPesq = nullptr,
                *BtOk = nullptr, *BtCancel = nullptr, *BtSair = nullptr;

protected:
    // For the client and supplier form.
    TFTabEtqConfig(db::Conexao &conexao, bool cliFor, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;
    // Focus hints of the two lists; in the client and supplier form, dragging between them.
    bool eventFilter(QObject *o, QEvent *e) override;

    db::Conexao &m_conexao;
    bool m_cliFor = false;
    // "CLIENTE" or "FORNECE" in the client and supplier form.
    QString m_tabelaEtiqueta;

private:
    void montaTela();
    void habilitaEdicao(bool sim);
    bool existemLayouts() const;
    LayoutEtiqueta layoutDaTela() const;
    QString tabelaCampos() const;
    void excluiAtual();
};

// Client (Tag 0) and supplier (Tag 1) label layouts.
class TFTabEtqConfigCliFor : public TFTabEtqConfig
{
    Q_OBJECT
public:
    TFTabEtqConfigCliFor(db::Conexao &conexao, int tag, QWidget *parent = nullptr);
    const QString &TabelaEtiqueta() const { return m_tabelaEtiqueta; }
};

} // namespace impressao
