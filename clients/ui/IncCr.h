#pragma once

#include "clients/Creditos.h"
#include "shell/ui/FrmBasico.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Entrada de Crédito para Clientes": credits and write-offs keyed by hand, with their checks,
// cash entries and integration rows (clientes::PGravaCredito, PExcluiCredito).
namespace clientes {

class TFIncCr : public shell::TFrmChildBasico
{
    Q_OBJECT
public:
    // Without a connection the form works on the main window's.
    explicit TFIncCr(QWidget *parent = nullptr, db::Conexao *conexao = nullptr);

    QLineEdit *CodCliente = nullptr, *MostraCliente = nullptr, *TipoDocumento = nullptr, *Documento = nullptr,
              *TipoDocumentoBaixa = nullptr, *DocumentoBaixa = nullptr, *DtLancamento = nullptr,
              *VlrCredito = nullptr, *VlrAproveitado = nullptr;
    QComboBox *MostraDocumento = nullptr, *MostraDocumentoBaixa = nullptr;
    QRadioButton *rbCredito = nullptr, *rbBaixa = nullptr;
    QPushButton *BtInc = nullptr, *BtAlt = nullptr, *BtExc = nullptr, *BtCons = nullptr, *BtLista = nullptr,
                *BtConfig = nullptr, *BtOk = nullptr, *BtCancelar = nullptr, *BtVoltar = nullptr,
                *BtSair = nullptr;
    QTableWidget *GridCreditos = nullptr;
    QLabel *Status = nullptr;

    shell::ModoTela modo() const { return m_modo; }
    void PModoInicial();
    void PExecutaOpcao(shell::ModoTela modo);
    void BtOkClick();
    void BtCancelarClick();

protected:
    bool FTeclaEsc(int &tecla) override;
    bool FTeclaEnter(int &tecla) override;

private:
    EntradaCredito entrada() const;
    void mostraEntrada(const EntradaCredito &e);
    void mostraCredito(const Credito &c);
    void limpaCampos();
    void habilitaCampos(bool chave, bool valores);
    void foca(CampoCredito campo);
    bool confereCampo(QWidget *campo);
    void selecionou(const Credito &c);
    void mostraGrid(const std::vector<Credito> &linhas);
    void escolheDoGrid();
    void mostraReciboSePreciso(const Credito &c);
    void pesquisaCliente();

    shell::ModoTela m_modo = shell::ModoTela::Nenhum;
    QString m_nivel = QStringLiteral("0");
    std::optional<Credito> m_selecionado;
    std::vector<Credito> m_grid;
    ConfiguracaoCredito m_conf;
    QWidget *m_campos = nullptr;
};

} // namespace clientes
