#pragma once

#include "pdv/ui/ImpressaoPdvTela.h"
#include "pdv/ui/InstalaPdv.h"
#include "pdv/ui/PDVNFisc.h"
#include "pdv/ui/RentabilidadeTela.h"

#include "shell/ui/MenuPrin.h"

#include <QString>

#include <map>

namespace teste {

// pdv::instalaFormsPdv for the life of one test: the menu's forms, the counter's services, the order's
// print routes and the profitability module it installs program-wide are put back as they were, so
// that the tests after it in the same process find the screen as they expect (a profitability module
// left installed opened its modal window in a later test, which then waited forever).
class FormsPdvInstalados
{
public:
    FormsPdvInstalados()
        : m_menu(shell::TMenuPrin::formsDoMenu()), m_servicos(pdv::servicosPdv()),
          m_impressoes(pdv::impressoesPedido()), m_rentabilidade(pdv::calculoRentabilidade())
    {
        pdv::instalaFormsPdv();
    }
    ~FormsPdvInstalados()
    {
        shell::TMenuPrin::formsDoMenu() = m_menu;
        pdv::servicosPdv() = m_servicos;
        pdv::impressoesPedido() = m_impressoes;
        pdv::calculoRentabilidade() = m_rentabilidade;
    }
    FormsPdvInstalados(const FormsPdvInstalados &) = delete;
    FormsPdvInstalados &operator=(const FormsPdvInstalados &) = delete;

private:
    std::map<QString, shell::TMenuPrin::FormDoMenu> m_menu;
    pdv::ServicosPdv m_servicos;
    pdv::ImpressoesPedido m_impressoes;
    pdv::CalculoRentabilidade m_rentabilidade;
};

} // namespace teste
