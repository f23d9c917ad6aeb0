#include "Medicos.h"

#include "prescriptions/Registros.h"

namespace receitas {

TFormMedicos::TFormMedicos(QWidget *parent) : TFrmCadastroBasico(&descricaoMedicos(), parent)
{
    setObjectName(QStringLiteral("FormMedicos"));
}

} // namespace receitas
