/*
 * Each handler records the player's answer in LocalAdNetwork before it deactivates the game object
 * that carries the popup.
 */
#include "services/ads/GDPRPopup.h"

#include "engine/core/GameObject.h"
#include "services/ads/LocalAdNetwork.h"

void GDPRPopup::OnClickAgree() {
    LocalAdNetwork::Instance()->SetConsent(true);
    GetGameObject()->SetActive(false);
}

void GDPRPopup::OnClikNoAgree() {
    LocalAdNetwork::Instance()->SetConsent(false);
    GetGameObject()->SetActive(false);
}
