#include "JanelasAbertas.h"

#include <map>

namespace shell {

namespace {
std::map<QString, QPointer<QWidget>> &janelas()
{
    static std::map<QString, QPointer<QWidget>> abertas;
    return abertas;
}
} // namespace

QPointer<QWidget> &vagaJanela(const QString &nomeForm)
{
    return janelas()[nomeForm];
}

QWidget *janelaAberta(const QString &nomeForm)
{
    const auto it = janelas().find(nomeForm);
    return it == janelas().end() ? nullptr : it->second.data();
}

QWidget *FPrimeiraJanelaAberta(const std::function<bool(QWidget *)> &e)
{
    for (const auto &[nome, janela] : janelas())
        if (janela && e(janela))
            return janela;
    return nullptr;
}

} // namespace shell
