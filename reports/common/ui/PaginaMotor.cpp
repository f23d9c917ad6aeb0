#include "PaginaMotor.h"

#include "printing/ui/RelatoriosTexto.h"
#include "printing/ui/TelaImp.h"
#include "shell/nucleo/Globais.h"

namespace relatorios {

PaginaMotor::PaginaMotor(db::Conexao &cx, const QString &chave, bool previa)
    : m_pagina(m_pf, cx, shell::sessaoAtual(), chave, impressao::estadoImpressao())
{
    m_pf.Preview = previa;
}

PaginaMotor::~PaginaMotor()
{
    impressao::mostraAvisosImpressao(m_pf);
}

bool PaginaMotor::inicia(const Cabecalho &c)
{
    const bool ok = m_pagina.inicia(c);
    impressao::mostraAvisosImpressao(m_pf);
    return ok;
}

bool PaginaMotor::reimprimeArquivo()
{
    const bool pedida = m_pagina.reimprimeArquivo();
    impressao::mostraAvisosImpressao(m_pf);
    return pedida;
}

} // namespace relatorios
