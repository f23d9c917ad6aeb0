#pragma once

#include "shell/ui/FrmCadastroBasico.h"
#include "station/Bombas.h"

#include <QPointer>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;

// The station's registers on the base register form: tanks, nozzles with their pump's data and
// seals, shifts. The rules and the writes are the area's logic (station/); the forms add the
// branch the records belong to, the pump page and the checks each needs at its key.
namespace posto {

// Tanks of the current branch. The product is locked once the tank's fuel was sold from it.
class TFCadTanques : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadTanques(QWidget *parent = nullptr);
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;

    QToolButton *BtIncProd = nullptr; // opens the product register, to add a missing fuel

protected:
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QString motivoBloqueioExclusao() override;
};

// Nozzles of the current branch, with the pump's data and seals saved with them.
class TFCadBombas : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadBombas(QWidget *parent = nullptr);
    void PLimpaCampos(QObject *componente) override;
    void PHabilitaCampos(QObject *componente, bool habilita) override;

    // The pump page (for the tests and the keys).
    QLineEdit *EdtNumSerie = nullptr;
    QLineEdit *EdtFabricante = nullptr;
    QLineEdit *EdtModelo = nullptr;
    QRadioButton *RbAnalogico = nullptr;
    QRadioButton *RbDigital = nullptr;
    QLineEdit *EdtDataLacre = nullptr;
    QLineEdit *EdtNumeroLacre = nullptr;
    QTableWidget *GridLacres = nullptr;
    QComboBox *MostraTanque = nullptr;  // the branch's tanks beside the tank code
    QToolButton *BtIncTanque = nullptr; // opens the tank register
    void BtIncluirLacreClick();
    void BtExcluirLacreClick();
    const ListaLacres &lacres() const { return m_lacres; }

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    bool FTeclaF2(int &tecla) override;
    bool FTeclaF4(int &tecla) override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    QString motivoBloqueioExclusao() override;
    BicoGravacao bicoNaTela() const;
    DadosBomba dadosNaTela() const;
    void mostraBomba(const QString &empresa, const QString &bomba);
    void mostraLacres();
    bool focoNosLacres() const;
    void carregaTanques();

    QGroupBox *m_grupoBomba = nullptr;
    QGroupBox *m_grupoLacres = nullptr;
    QButtonGroup *m_medicao = nullptr;
    ListaLacres m_lacres;
};

// Shift codes; "00" is the daily measurement's and is refused at the key.
class TCadTurnos : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadTurnos(QWidget *parent = nullptr);

protected:
    bool FLocalizaChave() override;
    void PExcluiRegistroAtual() override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    QString motivoBloqueioExclusao() override;
};

// Puts these forms in the main window's menu table; called once at start.
void instalaFormsCadastrosPosto();

} // namespace posto
