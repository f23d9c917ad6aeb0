#pragma once

#include "shell/ui/FrmCadastroBasico.h"

// The manufacturer register: its description on the base form, with the CNPJ checked as it is
// left with Enter and, after F5 while a code is asked for, a manufacturer found by its CNPJ.
namespace produtos {

class TFCdFabri : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdFabri(QWidget *parent = nullptr);

    // F5 armed the search: the CNPJ typed stands for the code.
    bool PesquisaCnpjArmada() const { return m_pesquisaCnpj; }
    // The CNPJ's checks; armed, the manufacturer of the CNPJ is taken as the typed code. True when
    // the field passes.
    bool CGCCPFExit2();

    void PLimpaCampos(QObject *componente) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool FTeclaF5(int &tecla) override;
    bool FValidaDados() override;

private:
    void recusa(QWidget *campo, const QString &mensagem, bool limpa);
    bool m_pesquisaCnpj = false;
};

} // namespace produtos
