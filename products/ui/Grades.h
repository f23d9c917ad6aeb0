#pragma once

#include "shell/ui/FrmCadastroBasico.h"

#include <QPointer>
#include <optional>

// The grade, sub-grade and sale-unit registers: their descriptions on the base form, with what
// each needs beyond them.
namespace produtos {

// Common grades: the standard grade is refused at the key, and the subgroup follows the group.
class TCdGrade : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TCdGrade(QWidget *parent = nullptr);
    void PHabilitaCampos(QObject *componente, bool habilita) override;

protected:
    bool FLocalizaChave() override;

private:
    void habilitaSubgrupo();
};

// Composite sub-grades: one that a composite-grade product uses is not deleted, on any path.
class TfcadTsubgrade : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TfcadTsubgrade(QWidget *parent = nullptr);

protected:
    void PExcluiRegistroAtual() override;
};

// Sale units: a row is changed and deleted by the four values it was read with; a new one starts
// as "Divide".
class TFCdUnid : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdUnid(QWidget *parent = nullptr);
    void PLimpaCampos(QObject *componente) override;

protected:
    void PMostraDados() override;
    void PGravaDados() override;
    void PExcluiRegistroAtual() override;

private:
    std::optional<shell::RegistroCadastro> m_lido; // the row on screen as the database holds it
};

// Puts these forms in the main window's menu table; called once at start.
void instalaFormsGrades();

} // namespace produtos
