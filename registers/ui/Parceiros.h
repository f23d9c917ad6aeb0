#pragma once

#include "registers/Parceiros.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <functional>

class QPushButton;

// The partner registers of the main menu, each on the base register form.
namespace cadastros {

// Each is its description on the base form (field rules, row checks, code proposal, integration
// rows); the carriers and the work areas add their own behaviour.
class TFCadTrans : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCadTrans(QWidget *parent = nullptr);
    QPushButton *BtCadFornecedor = nullptr; // opens the supplier register
};

// Opens the supplier register (one instance, shown modeless); the suppliers area installs it.
std::function<void()> &abreCadastroFornecedores();

class TFCdClCli : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdClCli(QWidget *parent = nullptr);
};

// One row per city: an existing code in Inclusão adds a city to that work area; Alteração
// changes the city on screen only; Exclusão takes the whole area.
class TFCdPracTr : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdPracTr(QWidget *parent = nullptr);

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;

private:
    QString m_cidadeMostrada;
};

class TCadCid : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadCid(QWidget *parent = nullptr);
};

class TCdSegm : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCdSegm(QWidget *parent = nullptr);
};

class TCadTipFor : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadTipFor(QWidget *parent = nullptr);
};

class TCadCtCtb : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadCtCtb(QWidget *parent = nullptr);
};

class TCadPContas : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadPContas(QWidget *parent = nullptr);
};

} // namespace cadastros
