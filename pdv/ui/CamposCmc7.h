#pragma once

#include "pdv/encerramento/LeitoraCheques.h"
#include "shell/db/Conexao.h"

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace pdv {

// The fields of a cheque's CMC7 line, as the capture and the reader's configuration both show them:
// the line the reader types into CodBarra, and the bank, its name, the agency, the cheque's number
// and the account cut out of it, on the first `kLinhas` rows of a grid.
class CamposCmc7
{
public:
    static constexpr int kLinhas = 4;

    CamposCmc7(QWidget *pai, QGridLayout *grade);

    // On a change of the line: nothing while it is incomplete; else the bank, its name (`semNome`
    // when it is not registered), the agency and the number shown, then `depois`. A line that cannot
    // be read, there or in `depois`, is warned of and `falha` runs.
    void leLinha(db::Conexao &conexao, const QString &semNome,
                 const std::function<void(const LinhaCmc7 &)> &depois,
                 const std::function<void()> &falha) const;
    // The line, without a change signal, and what was cut out of it emptied.
    void limpa() const;

    QLineEdit *CodBarra = nullptr;
    QLineEdit *CodBanco = nullptr;
    QLabel *MostraBanco = nullptr;
    QLineEdit *CodAgen = nullptr;
    QLineEdit *NumCheque = nullptr;
    QLineEdit *Conta = nullptr;
};

} // namespace pdv
