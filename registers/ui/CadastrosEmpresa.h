#pragma once

#include "registers/CadastrosEmpresa.h"
#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>

// The company, fiscal and operation registers of the main menu, each on the base register form.
namespace cadastros {

// What the six share: the typed codes are checked against the codes each column accepts.
class TCadastroEmpresa : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCadastroEmpresa(const shell::DescricaoCadastro &descricao, QWidget *parent = nullptr);

protected:
    bool FValidaDados() override;
    // Saving and deleting also leave their audit and integration rows, in the same transaction.
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;
    // A check of the whole row (empty: fine); the message is shown and nothing is saved.
    virtual QString FValidaRegistro(const Registro &) { return {}; }
    Registro registroNaTela() const;
    void avisa(const QString &texto, QWidget *foco = nullptr);
};

class TCadEst : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TCadEst(QWidget *parent = nullptr);

protected:
    bool FLocalizaChave() override;
    bool FValidaDados() override;
};

class TFrmCadBairro : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TFrmCadBairro(QWidget *parent = nullptr);

protected:
    QString FValidaRegistro(const Registro &r) override;
};

class TCadTipoOP : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TCadTipoOP(QWidget *parent = nullptr);
};

class TCadForma : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TCadForma(QWidget *parent = nullptr);
};

class TFCdCausa : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TFCdCausa(QWidget *parent = nullptr);
};

class TCadFili : public TCadastroEmpresa
{
    Q_OBJECT
public:
    explicit TCadFili(QWidget *parent = nullptr);

protected:
    QString FValidaRegistro(const Registro &r) override;
};

// The open instance of each form; empty once it closed.
extern QPointer<TCadEst> CadEst;
extern QPointer<TFrmCadBairro> FrmCadBairro;
extern QPointer<TCadTipoOP> CadTipoOP;
extern QPointer<TCadForma> CadForma;
extern QPointer<TFCdCausa> FCdCausa;
extern QPointer<TCadFili> CadFili;

} // namespace cadastros
