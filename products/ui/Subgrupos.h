#pragma once

#include "shell/ui/FrmCadastroBasico.h"

class QComboBox;

namespace shell {
class EditorPesquisa;
}

// The product subgroups: their description on the base form, with the list of groups to choose
// the group by its description.
namespace produtos {

class TFCdProSG : public shell::TFrmCadastroBasico
{
    Q_OBJECT
public:
    explicit TFCdProSG(QWidget *parent = nullptr);
    QComboBox *MostraGrupo() const { return m_mostraGrupo; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void PImprimeLista(shell::PedidoLista &pedido) override;

private:
    void preencheGrupos();
    void mostraGrupoDoCodigo();

    shell::EditorPesquisa *m_grupo = nullptr;
    QComboBox *m_mostraGrupo = nullptr;
};

} // namespace produtos
