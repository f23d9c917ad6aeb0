#pragma once

#include "registers/Parceiros.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

// The partner registers of the main menu, each on the base register form.
namespace cadastros {

// What they share: their own checks and messages, the integration rows (no audit rows), the
// deletions refused while other rows point to the record.
class TCadastroParceiro : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadastroParceiro(const shell::DescricaoCadastro &descricao, QWidget *parent = nullptr);

protected:
    bool FValidaDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    bool FTeclaF2(int &tecla) override;
    RegistroParceiro registroNaTela() const;
    // Typed-key registers show the next free code when an inclusion starts.
    void propoeCodigo();
    virtual QString FProximoCodigo();
    bool m_propoeCodigo = false;
};

class TFCadTrans : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TFCadTrans(QWidget *parent = nullptr);
};

class TFCdClCli : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TFCdClCli(QWidget *parent = nullptr);
};

// One row per city: an existing code in Inclusão adds a city to that work area; Alteração
// changes the city on screen only; Exclusão takes the whole area.
class TFCdPracTr : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TFCdPracTr(QWidget *parent = nullptr);

protected:
    bool FLocalizaChave() override;
    void PMostraDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    QString FProximoCodigo() override;

private:
    QString m_cidadeMostrada;
};

class TCadCid : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TCadCid(QWidget *parent = nullptr);
};

class TCdSegm : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TCdSegm(QWidget *parent = nullptr);
};

class TCadTipFor : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TCadTipFor(QWidget *parent = nullptr);
};

class TCadCtCtb : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TCadCtCtb(QWidget *parent = nullptr);
};

class TCadPContas : public TCadastroParceiro
{
    Q_OBJECT
public:
    explicit TCadPContas(QWidget *parent = nullptr);
};

// The open instance of each form; empty once it closed.
extern QPointer<TFCadTrans> FCadTrans;
extern QPointer<TFCdClCli> FCdClCli;
extern QPointer<TFCdPracTr> FCdPracTr;
extern QPointer<TCadCid> CadCid;
extern QPointer<TCdSegm> CdSegm;
extern QPointer<TCadTipFor> CadTipFor;
extern QPointer<TCadCtCtb> CadCtCtb;
extern QPointer<TCadPContas> CadPContas;

} // namespace cadastros
